#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "core/Core/UI/Popups/PopupBase.h"
#include "engine/async/CompletionSource.h"
#include "engine/meta/TypeName.h"
#include "engine/scene/GameObject.h"

namespace landrix {

// A panel its opener awaits for one result. The result is delivered when the popup has hidden
// (after its loader removed it), or when its object is destroyed first; every opener that arrives
// while it is open or hiding gets the same result.
template <class TResult>
class PopupT : public PopupBase {
public:
    // Shows the popup (unless it is open already) and waits for its result. The flags, when given,
    // replace the popup's instant show and hide for this and later shows.
    virtual Task<TResult> ShowAndWaitForResult(std::optional<bool> instantShow = std::nullopt,
                                               std::optional<bool> instantHide = std::nullopt) {
        return WaitForResult(instantShow, instantHide);
    }
    // Plays the close sound, stores the result and starts the hide.
    void HideWithResult(TResult result) {
        PlayWindowSound(CommonSounds::CloseWindow);
        _result = std::move(result);
        Hide();
    }
    // The same, completing when the hide has ended and the result was delivered.
    Task<> HideWithResultAsync(TResult result) {
        PlayWindowSound(CommonSounds::CloseWindow);
        _result = std::move(result);
        return HideAsync();
    }
    bool HasResult() const { return _token && _token->IsCompleted(); }
    const TResult& GetResult() const { return _result; }

    Task<> ShowAsync() override {
        PlayWindowSound(CommonSounds::OpenWindow);
        return Panel::ShowAsync();
    }

protected:
    // What an opener gets when the popup closed without a result (back key, close button).
    virtual TResult GetDefaultResult() { return TResult{}; }

    void Initialize() override {
        Panel::Initialize();
        _token.emplace();
        _result = GetDefaultResult();
    }
    void DeInitialize() override {
        Panel::DeInitialize();
        Deliver();
    }
    void OnDestroy() override {
        // Destroyed while open or hiding: the opener still gets the stored result.
        Deliver();
        Panel::OnDestroy();
    }

    Task<TResult> WaitForResult(std::optional<bool> instantShow, std::optional<bool> instantHide) {
        if (instantShow) SetInstantShow(*instantShow);
        if (instantHide) SetInstantHide(*instantHide);
        if (_token && IsInited()) co_return co_await _token->GetTask();
        Ref<PopupT> self(this);
        const std::string description = TypeNameOf(typeid(*this)) + " (" + GetGameObject().Name() + ")";
        co_await ShowAsync();
        if (!self) throw OperationCanceled();
        if (!_token)
            throw std::logic_error("Incorrect initialization panel " + description +
                                   ". Did you forget to call base.Initialize() in child class?");
        auto token = *_token;
        TResult result = co_await token.GetTask();
        if (self && self->_token && self->_token->GetTask().SharedState() == token.GetTask().SharedState())
            self->_token.reset();
        co_return result;
    }

private:
    void Deliver() {
        if (_token) _token->TrySetResult(_result);
    }

    std::optional<CompletionSource<TResult>> _token;
    TResult _result{};
};

}  // namespace landrix
