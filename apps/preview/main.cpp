// Takes pictures of layouts, skeletons, particles and images without starting the game.

#include "engine/animation/Layout.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/graph/Stage.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "host/CommandLine.h"

#include <filesystem>

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr Color kBackdrop{40, 30, 64};

struct Options {
    std::vector<std::string> files;
    std::string output = "preview.png";
    Size size{1600, 900};
    std::string resolution = "HDR";
    std::vector<std::string> folders;
    std::vector<std::string> sheets;
    std::string section;
    std::vector<double> times{1};
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
};

// The names are also the values that --class accepts and the folder names that searchAllBelow()
// tells apart, so a new class needs an entry here.
const std::map<std::string, double> kContentScales{{"HDR", 1}, {"HD", 0.5}, {"SD", 0.25}};

void describe(CLI::App& app, Options& options) {
    app.add_option("FILE", options.files, "Name.csb, a skeleton's Name.json, particles or a picture; back to front")
        ->required();
    app.add_option("-o,--out", options.output, "The PNG to write; several times give NAME-1.png and so on");
    host::addSizeOption(app, options.size);
    app.add_option("--class", options.resolution, "The resolution class")->check(CLI::IsMember(kContentScales));
    app.add_option("-p,--path", options.folders, "Folders to search first, with all below them: levels/level0");
    app.add_option("--sheet", options.sheets, "Sheets to load first");
    app.add_option("-s,--section", options.section, "The section to play, in each file that has it");
    app.add_option("-t,--time", options.times, "Seconds into it (1)")->check(CLI::Range(0.0, 600.0));
    app.add_option("--text", options.texts, "A label's name and its new text");
    app.add_option("--show", options.shown, "Nodes to show");
    app.add_option("--hide", options.hidden, "Nodes to hide");
}

// Adds the folder and those below it, leaving out the folders of other resolution classes. The set
// puts a parent before its children and makes the order independent of how the disk lists them.
void searchAllBelow(const fs::path& folder, const std::string& resolution) {
    std::set<std::string> found{folder};
    // With an error code the iterator of a missing folder equals the end, and the loop is skipped
    // instead of throwing. Some folders exist under just one of the two asset roots.
    std::error_code missing;
    for (fs::recursive_directory_iterator entry(folder, missing); entry != end(entry); ++entry) {
        const std::string name = entry->path().filename();
        // For the class HDR, folders named HD or SD are neither added nor entered, so a picture
        // cannot come from the wrong class.
        if (name != resolution && kContentScales.contains(name))
            entry.disable_recursion_pending();
        else if (entry->is_directory())
            found.insert(entry->path());
    }
    for (const std::string& path : found)
        files().addSearchPath(path);
}

void setUpFiles(const Options& options) {
    const fs::path assets = builtAssetsFolder();
    files().setResourceRoot(assets / "resources");
    std::vector<std::string> folders = options.folders;
    // The user's folders go first, and "." last, as it takes in the whole tree. For each one the
    // resources are added before the downloads.
    folders.insert(folders.end(), {"gfx", "."});
    for (const std::string& folder : folders) {
        searchAllBelow(assets / "resources" / folder, options.resolution);
        searchAllBelow(assets / "downloads" / folder, options.resolution);
    }
}

// Whether it has the section.
bool addFile(Scene& scene, const std::string& file, const std::string& section) {
    // The extension decides what the file is, and anything unknown is taken for a picture.
    // Particles and pictures have no sections.
    const std::string extension = fileExtension(file);
    Node* node = nullptr;
    bool hasSection = false;
    if (extension == ".csb") {
        node = loadLayout(file);
        if (!node)
            return false;
        // A layout as tall as the scene is taken for a full screen and stretched to the scene's
        // size. A smaller one, such as a popup, keeps its own size and is centred.
        if (node->height() == scene.height())
            node->setSize(scene.size());
        node->setAnchor(kCenter);
        // The timeline is started even when it lacks the section, since several files may be shown
        // and only some need have it.
        const Ref<Timeline> timeline = runTimeline(node, file);
        hasSection = timeline->hasSection(section);
        if (hasSection)
            timeline->play(section);
    } else if (extension == ".json") {
        // A skeleton is named without its extension, so "Name.json" is loaded as "Name".
        auto* skeleton = create<Skeleton>(fs::path(file).replace_extension().string());
        hasSection = skeleton->hasAnimation(section);
        if (hasSection)
            skeleton->play(section);
        node = skeleton;
    } else if (extension == ".plist") {
        node = create<ParticleSystem>(file);
    } else {
        node = create<Sprite>(file);
    }
    node->setPosition(scene.size().center());
    // Files are added in the order given, so later ones lie in front.
    scene.addChild(node);
    return hasSection;
}

// Called before every picture and not once at the start, because a playing timeline may have
// changed the same nodes in between.
void applyChanges(Scene& scene, const Options& options) {
    for (const auto& [name, text] : options.texts) {
        // A name may belong to either kind of text. Text is tried first; if there is none, a Label
        // must exist.
        if (Text* trueType = scene.find<Text>(name))
            trueType->setText(text);
        else
            scene.require<Label>(name)->setText(text);
    }
    for (const std::string& name : options.shown)
        scene.require(name)->setVisible(true);
    // Hiding comes after showing, so a name given to both is hidden.
    for (const std::string& name : options.hidden)
        scene.require(name)->setVisible(false);
}

Scene& buildScene(const Options& options) {
    Scene* scene = create<Scene>();
    stage().replaceScene(scene);
    // This step comes before any file is added, so it does not count towards the time that the
    // files have played.
    stage().step();
    scene->add<ColorLayer>(kBackdrop);
    // Sheets must be loaded before the files that use their frames.
    for (const std::string& sheet : options.sheets)
        spriteFrames().addSheet(sheet);
    bool isPlaying = false;
    // The |= still calls addFile() once a section has been found, so every file is added.
    for (const std::string& file : options.files)
        isPlaying |= addFile(*scene, file, options.section);
    if (!isPlaying && !options.section.empty())
        log::error("no file has the section \"{}\"", options.section);
    return *scene;
}

// The scene plays on from one picture to the next. With times 1 and 2.5, the second picture needs
// only the steps of the further 1.5 seconds, so the times must ascend.
void takePictures(Window& window, Scene& scene, const Options& options) {
    long steps = 0;
    for (std::size_t i = 0; i < options.times.size(); ++i) {
        for (; steps < std::lround(options.times[i] / kStepSeconds); ++steps)
            stage().step();
        applyChanges(scene, options);
        // One time writes to the given name. Two times turn "preview.png" into "preview-1.png" and
        // "preview-2.png", numbered from the earliest time and not in the order typed.
        const std::string path =
            options.times.size() == 1
                ? options.output
                : fmt::format("{}-{}.png", fs::path(options.output).replace_extension().string(), i + 1);
        if (savePng(window.capture(), path))
            fmt::print("{}: {} draw calls\n", path, window.renderer().drawCalls());
        else
            log::error("{}: cannot be written", path);
    }
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Takes pictures of layouts, skeletons, particles and images without starting the game.", "preview");
    describe(app, options);
    if (const auto status = host::parseCommandLine(app, argc, argv))
        return *status;
    // takePictures() can only step forwards.
    std::ranges::sort(options.times);

    // Static, so that the lambda can reach it without a capture. Any error logged from here on
    // makes the program exit with a failure, even if pictures were written.
    static bool failed = false;
    log::setErrorObserver([](std::string_view) { failed = true; });
    // With fixed seeds, random effects such as particles can come out the same in each run.
    fixSeeds(1);
    setUpFiles(options);
    stage().setFrameSize(options.size);
    stage().setContentScale(kContentScales.at(options.resolution));
    // The scene is built while the window is open.
    if (const auto window = Window::openOffscreen())
        takePictures(*window, buildScene(options), options);
    stage().clear();
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
