/*
 * Tells the game which apps are installed, without a phone to look at. One test of a package name
 * serves the four queries, which differ in the shape of their replies: a flag, a count, or a map
 * from package to answer. A launch request gets no reply and only puts up a sheet.
 */
#include "host/StandIn.h"

#include <algorithm>

namespace host {
namespace {

using engine::Value;
using engine::ValueMap;

constexpr std::string_view kOwnPackage = "com.zunovexa.slots";

// The phone's list of apps: this game, and the packages in the state "installed" (a list). Answer, to a launch: back.
class InstallationStandIn : public StandIn {
public:
    explicit InstallationStandIn(Host& host)
        : StandIn(host, "apps", "ndk-receiver-installationdetection-module",
                  "com/zunovexa/installationdetection/ModuleInstallationDetection") {
        on("isGameInstalled", [this](const Value& request) {
            const Value& package = request["packageName"];
            reply("isGameInstalledStatus", {{"isInstalled", isInstalled(package)}, {"packageName", package}});
        });
        on("checkNumerOfGameInstalled", [this](const Value& request) {
            // A package named twice is counted twice here, whereas the map replies below hold it
            // once.
            const auto count = std::ranges::count_if(request["packageNames"].asList(),
                                                     [this](const Value& package) { return isInstalled(package); });
            reply("numberOfGameInstalledStatus", {{"numberOfGamesInstalled", static_cast<int>(count)}});
        });
        answerForEach("checkListOfGameInstalled", [this](const Value& package) { return isInstalled(package); });
        answerForEach("checkAllGamesInstalled", [this](const Value& package) {
            return ValueMap{{"kIsInstalled", isInstalled(package)},
                            {"kIsCurrentGame", package.asString() == kOwnPackage}};
        });
        on("launchApp", [this](const Value& request) { launch(request["packageName"].asString()); });
    }

private:
    // The game's own package counts as installed even when the state does not list it.
    bool isInstalled(const Value& package) const {
        const engine::ValueList& installed = state("installed").asList();
        return package.asString() == kOwnPackage || std::ranges::find(installed, package) != installed.end();
    }

    // Registers `method` and replies under the same name with "Status" added, so
    // "checkAllGamesInstalled" is answered by "checkAllGamesInstalledStatus". `describe` gives the
    // value for one package, a flag or a map; an empty request list gives an empty map.
    void answerForEach(const std::string& method, std::function<Value(const Value& package)> describe) {
        on(method, [this, method, describe = std::move(describe)](const Value& request) {
            ValueMap answer;
            for (const Value& package : request["packageNames"].asList())
                answer[package.asString()] = describe(package);
            reply(method + "Status", std::move(answer));
        });
    }

    // The launch is noted before the sheet is up, so the log has it whether or not the sheet is
    // ever answered.
    void launch(const std::string& package) {
        note("launched " + package);
        showSheet({.title = "Another game",
                   .notice = "Test launch: nothing is started",
                   .detail = package,
                   .choices = {{"Back", [] {}}},
                   .backAnswer = "back"});
    }
};

const StandInRegistration<InstallationStandIn> registration;

} // namespace
} // namespace host
