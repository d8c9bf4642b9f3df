/*
 * Joins an ad error's fields into one line of text; an empty field still shows its label.
 */
#include "engine/sdk/IAdMediationSdk.h"

namespace landrix {

std::string AdSdkError::ToString() const {
    return "Code=" + CodeName + " (" + std::to_string(Code) + "), Message=" + Message +
           ", AdLoadFailureInfo=" + AdLoadFailureInfo + ", MediatedNetworkErrorMessage=" + MediatedNetworkErrorMessage;
}

}  // namespace landrix
