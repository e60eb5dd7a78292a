/*
 * Reads layout files into a cache and builds a new node tree from the cached description at every
 * load. A load finds or parses the file, charges its timeline entries, loads its sheets and builds
 * the nodes; nested layouts come back through `loadLayout` from within the builder. The node count
 * spans that whole nesting, and only the outermost load reports or charges it. Timelines are
 * parsed once, and each instance shares their data.
 */
#include "engine/animation/Layout.h"

#include "engine/animation/NodeBuilder.h"
#include "engine/animation/TimelineData.h"
#include "engine/base/Log.h"
#include "engine/files/Budget.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"
#include "engine/graph/Stage.h"

namespace engine {
namespace {

// A parsed file, as the cache holds it. Builds keep a pointer to it while nested layouts add more
// entries, which works because an unordered_map does not move its elements when it grows.
struct LayoutFile {
    std::string path;
    std::string folder;
    Value sheets;
    Value root;
    std::shared_ptr<const TimelineData> timeline;
    // Decoration that loops without any code asking for it; null when there is none.
    std::shared_ptr<const TimelineData> ambient;
    // An entrance that plays once, likewise.
    std::shared_ptr<const TimelineData> intro;
    std::size_t timelineEntries = 0;
    // Set while its nodes are built, which exposes a layout that contains itself.
    bool isBeingBuilt = false;
};

struct LayoutCache : std::unordered_map<std::string, LayoutFile> {};

// The timelines that a layout may carry.
constexpr std::array<const char*, 3> kTimelines{"timeline", "ambient", "intro"};

// Only a document that was read and passed `layoutFault` enters the cache; a broken one is read,
// and its error logged, again at the next load.
LayoutFile* cachedLayoutFile(std::string_view file, const std::string& path) {
    auto& cache = immortal<LayoutCache>();
    if (const auto found = cache.find(path); found != cache.end())
        return &found->second;

    auto document = readJsonValue(file);
    if (!document)
        return nullptr;
    if (const std::optional<std::string> fault = layoutFault(*document)) {
        log::error("{}: {}", log::excerpt(file), *fault);
        return nullptr;
    }
    LayoutFile& layout = cache[path];
    layout.path = path;
    layout.folder = folderOf(path);
    layout.timelineEntries = timelineEntries(*document);
    layout.sheets = (*document)["sheets"];
    layout.timeline = TimelineData::parse((*document)["timeline"], file);
    if (document->contains("ambient"))
        layout.ambient = TimelineData::parse((*document)["ambient"], file);
    if (document->contains("intro"))
        layout.intro = TimelineData::parse((*document)["intro"], file);
    // Last, since it moves the nodes out of the document. What the builder does not read is
    // dropped before the layout is kept.
    layout.root = std::move(document->map()["root"]);
    keepBuiltMembers(layout.root);
    return &layout;
}

// What the cache keeps of a machine's layout counts against its budget.
LayoutFile* readLayoutFile(std::string_view file) {
    // When the charge is refused the caller gets null, though the layout stays cached.
    LayoutFile* layout = cachedLayoutFile(file, files().resolve(file));
    return layout && chargeOnceFor(layout->path, Budget::Total::TimelineEntries,
                                   static_cast<double>(layout->timelineEntries))
               ? layout
               : nullptr;
}

void playUnasked(Node& root, const std::shared_ptr<const TimelineData>& data, Playback playback) {
    if (!data)
        return;
    auto* timeline = create<Timeline>(data);
    root.runAction(timeline);
    timeline->playAll(playback);
}

} // namespace

Node* loadLayout(std::string_view file) {
    LayoutFile* layout = readLayoutFile(file);
    if (!layout)
        return nullptr;
    // A layout that meets itself further down finds the flag set and gets null, for which the
    // builder puts an empty node. The flag is cleared by the load that set it, not by the one that
    // was refused.
    if (std::exchange(layout->isBeingBuilt, true)) {
        log::error("{}: the layout contains itself", log::excerpt(file));
        return nullptr;
    }
    loadSheets(layout->sheets, layout->folder);
    // Must live until the end of the function: while it exists, nested loads know that they are
    // not the outermost.
    const NodeBudget budget;
    Node* root = buildNode(layout->root, file);
    layout->isBeingBuilt = false;
    // A nested load returns null here without a word, and the count stays spent, so the outermost
    // refuses the whole tree and logs it once.
    if (budget.isSpent()) {
        if (budget.isOutermost())
            log::error("{}: builds more than {} nodes, with what it nests", file, bounds::kLayoutNodes);
        return nullptr;
    }
    // A nested layout's nodes count in the outermost one's.
    if (budget.isOutermost() &&
        !chargeOnceFor(layout->path, Budget::Total::Nodes, static_cast<double>(budget.nodesBuilt())))
        return nullptr;

    root->setLayoutFile(file);
    playUnasked(*root, layout->ambient, Playback::Loop);
    playUnasked(*root, layout->intro, Playback::Once);
    return root;
}

Node* loadScreenLayout(std::string_view file) {
    Node* root = loadLayout(file);
    if (root)
        root->setSize(stage().visibleSize());
    return root;
}

// Gives only the file's "timeline", never its ambient or intro. No sheets are loaded and no nodes
// built.
Ref<Timeline> loadTimeline(std::string_view file) {
    const LayoutFile* layout = readLayoutFile(file);
    return layout ? create<Timeline>(layout->timeline) : nullptr;
}

// Without a node the timeline is returned all the same, but does not run.
Ref<Timeline> runTimeline(Node* node, std::string_view file) {
    Ref<Timeline> timeline = loadTimeline(file);
    if (!timeline)
        timeline = create<Timeline>(nullptr);
    if (node)
        node->runAction(timeline);
    return timeline;
}

// Relies on the builder giving the timeline the same tag as its node; a node whose tag is changed
// afterwards no longer finds it.
Timeline* nestedTimeline(const Node* node) {
    return node ? dynamic_cast<Timeline*>(node->actionByTag(node->tag())) : nullptr;
}

std::optional<std::string> layoutFault(const Value& document) {
    if (!document["root"].isMap())
        return "the layout has no 'root'";
    if (countNodes(document["root"]) > bounds::kLayoutNodes)
        return fmt::format("more than {} nodes", bounds::kLayoutNodes);
    // The bound holds for each timeline by itself, not for their sum.
    for (const char* timeline : kTimelines) {
        if (TimelineData::countKeys(document[timeline]) > bounds::kTimelineKeys)
            return fmt::format("the {} has more than {} tracks, keys, events and sections", timeline,
                               bounds::kTimelineKeys);
    }
    return std::nullopt;
}

std::size_t timelineEntries(const Value& document) {
    std::size_t entries = 0;
    for (const char* timeline : kTimelines)
        entries += TimelineData::countKeys(document[timeline]);
    return entries;
}

// Must not be called while a layout is being built, as the build holds a pointer into the cache.
void clearLayoutCache() {
    immortal<LayoutCache>().clear();
}

} // namespace engine
