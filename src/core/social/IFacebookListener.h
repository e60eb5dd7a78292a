#pragma once

#include <string>

namespace zx {

struct sFBLoginData {
    void discard() { *this = {}; }

    std::string userId;
    std::string userName;
    // Never logged.
    std::string accessToken;
};

struct sFBErrorData {
    int code = 0;
    std::string message;
};

struct sFBAppInviteResult {
    bool didComplete = false;
    std::string completionGesture;
};

// Hears the results of logins and invitations. Of each pair of pointers exactly one is set.
class IFacebookListener {
public:
    virtual ~IFacebookListener() = default;

    virtual void onFacebookLogin(const sFBLoginData* data, const sFBErrorData* error) = 0;
    virtual void onFacebookLogout() = 0;
    virtual void onFacebookAppInvite(const sFBAppInviteResult* result, const sFBErrorData* error) = 0;
};

} // namespace zx
