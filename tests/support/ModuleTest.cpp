/*
 * Starts the shared services in the order of their needs, then steps once so that the test begins
 * after their first frame.
 */
#include "support/ModuleTest.h"

#include "core/common/CommonModule.h"
#include "core/common/ResolutionSelector.h"
#include "core/config/ConfigurationStorageHandler.h"
#include "core/config/ParseHandler.h"
#include "core/localization/LocalizationHandler.h"
#include "core/sound/SoundsHandler.h"

namespace testing_support {

using namespace zx;

ModuleTest::ModuleTest() {
    ResolutionSelector::setResolution();
    ConfigurationStorageHandler::initialize();
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("data/", "GameText");
    // The backend keys are read from the configuration storage, so it must be initialised before
    // ParseHandler.
    const auto setting = ConfigurationStorageHandler::getValueForKey;
    ParseHandler::initialize(setting("PARSE_APP_ID_RELEASE"), setting("PARSE_REST_API_KEY_RELEASE"),
                             setting("PARSE_BASE_URL_RELEASE"));
    CommonModule::getInstance()->initialize();
    SoundsHandler::initialize();
    step();
}

} // namespace testing_support
