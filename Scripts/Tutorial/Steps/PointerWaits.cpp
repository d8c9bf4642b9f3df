#include "Scripts/Tutorial/Steps/PointerWaits.h"

#include "engine/async/Waits.h"
#include "engine/input/Input.h"

namespace landrix::PointerWaits {

Task<> Release(CancellationToken token, PlayerLoopTiming timing) {
    // The wait starts at the next pass, so a release already seen in this frame does not count.
    auto next = Yield(timing, token);
    co_await next;
    auto released = WaitUntil([] { return Input::Main().GetMouseButtonUp(0); }, timing, token);
    co_await released;
}

}  // namespace landrix::PointerWaits
