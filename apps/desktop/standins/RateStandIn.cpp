#include "host/StandIn.h"

namespace host {
namespace {

// The mail in which a player says what they dislike. Answers: send, discard. The game is told of neither.
class RateStandIn : public StandIn {
public:
    explicit RateStandIn(Host& host)
        : StandIn(host, "rate", "ndk-receiver-rate-module", "com/zunovexa/modulerate/ModuleRate") {
        on("sendFeedbackByMail", [this](const engine::Value&) {
            showSheet({.title = "Feedback",
                       .notice = "Test mail: nothing is sent",
                       .detail = "How can we make Zunovexa Slots better?",
                       .picture = "dialog-mail.png",
                       .choices = {{"Send", [this] { note("feedback sent"); }},
                                   {"Discard", [this] { note("feedback discarded"); }, "grey"}},
                       .backAnswer = "discard"});
        });
    }
};

const StandInRegistration<RateStandIn> registration;

} // namespace
} // namespace host
