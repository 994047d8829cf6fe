/*
 * Delivers named notifications at once: a posting finds the observer list under its name, copies
 * it, and calls sendMessage on the node of each observer still alive and still registered.
 * Observers are held by reference, not owned, so one destroyed without unregistering stays in its
 * list until a delivery of that name sweeps it out. Registering and posting create the center on
 * demand, while removal and the queries use pInstance as it is and do nothing without one.
 */
#include "core/notification_center.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/scene.h"

engine::ComponentRef<clNotificationCenter> clNotificationCenter::pInstance;

std::string clNotification::mGetString(std::string_view aKey) const {
    auto it = pData.find(aKey);
    if (it == pData.end()) return {};
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return {};
}

int clNotification::mGetInt(std::string_view aKey, int aFallback) const {
    auto it = pData.find(aKey);
    if (it == pData.end()) return aFallback;
    if (const auto* number = std::get_if<int>(&it->second)) return *number;
    const auto& text = std::get<std::string>(it->second);
    int value = 0;
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // trailing text: "12" gives 12, while "12a", " 12", an empty string or a number too large for
    // int give the fallback.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : aFallback;
}

clNotificationCenter* clNotificationCenter::Instance() {
    // A center whose node is already being destroyed counts as absent. The one made in its place
    // starts with empty lists, as nothing is carried over.
    if (clNotificationCenter* existing = pInstance.get(); existing && !existing->node().isDestroying()) {
        return existing;
    }
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return nullptr;
    engine::Node* node = scene->createNode("Notification Center");
    pInstance = node->addComponent<clNotificationCenter>();
    return pInstance.get();
}

void clNotificationCenter::onCreate() {
    // Room for the usual nesting and crowd up front, so the first posting of a run allocates nothing.
    constexpr std::size_t kDepths = 4, kObservers = 64;
    for (std::size_t i = 0; i < kDepths; ++i) {
        auto scratch = std::make_unique<Scratch>();
        scratch->observers.reserve(kObservers);
        scratch->delivered.reserve(kObservers);
        pScratch.push_back(std::move(scratch));
    }
}

void clNotificationCenter::AddObserver(engine::Component* aObserver, std::string_view aName) {
    if (aName.empty()) {
        engine::log().info("Null name specificed for notification in AddObserver.");
        return;
    }
    clNotificationCenter* center = Instance();
    if (!center || !aObserver) return;
    auto it = center->pNotifications.find(aName);
    // The map compares with std::less<>, so the lookup takes the view directly and a string is
    // built only for the first observer of a name.
    if (it == center->pNotifications.end()) it = center->pNotifications.emplace(std::string(aName), std::vector<engine::ComponentRef<engine::Component>>{}).first;
    engine::ComponentRef<engine::Component> ref(aObserver);
    // A second registration of the same component changes nothing, so one removal always undoes
    // it, and pChanges moves only when a list really changed.
    if (std::find(it->second.begin(), it->second.end(), ref) == it->second.end()) {
        it->second.push_back(ref);
        ++center->pChanges;
    }
}

void clNotificationCenter::RemoveObserver(engine::Component* aObserver, std::string_view aName) {
    // Reads pInstance rather than Instance(), so a removal never creates a center.
    clNotificationCenter* center = pInstance.get();
    if (!center || !aObserver) return;
    auto it = center->pNotifications.find(aName);
    if (it == center->pNotifications.end()) return;
    engine::ComponentRef<engine::Component> ref(aObserver);
    auto& list = it->second;
    auto removed = std::remove(list.begin(), list.end(), ref);
    if (removed == list.end()) return;
    list.erase(removed, list.end());
    ++center->pChanges;
    // The name goes with its last observer. This can happen inside a handler, while mDeliver is
    // working on that very name, which is why mDeliver looks the list up again instead of keeping
    // its iterator.
    if (list.empty()) center->pNotifications.erase(it);
}

void clNotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName) {
    PostNotification(clNotification(aSender, std::string(aName)));
}

void clNotificationCenter::PostNotification(engine::Component* aSender, std::string_view aName,
                                            clNotificationData aData) {
    PostNotification(clNotification(aSender, std::string(aName), std::move(aData)));
}

void clNotificationCenter::PostNotification(const clNotification& aNotification) {
    if (aNotification.pName.empty()) {
        engine::log().info("Null name sent to PostNotification.");
        return;
    }
    if (clNotificationCenter* center = Instance()) center->mDeliver(aNotification);
}

void clNotificationCenter::mDeliver(const clNotification& aNotification) {
    const std::string& name = aNotification.pName;
    auto it = pNotifications.find(name);
    if (it == pNotifications.end()) {
        engine::log().info("Notify list not found in PostNotification: " + name);
        return;
    }
    // Nesting deeper than the prepared scratches adds one. Each sits behind its own pointer, so
    // growing the vector leaves the Scratch references held by outer deliveries valid.
    if (pScratch.size() <= pDepth) pScratch.push_back(std::make_unique<Scratch>());
    Scratch& scratch = *pScratch[pDepth];
    scratch.observers = it->second;  // walk a copy: handlers may add or remove observers
    scratch.delivered.clear();
    ++pDepth;
    const std::uint64_t changesAtStart = pChanges;
    bool sawDestroyed = false;
    for (const auto& observer : scratch.observers) {
        engine::Component* component = observer.get();
        if (!component) {
            sawDestroyed = true;
            continue;
        }
        // Removed by an earlier handler of this delivery: it no longer wants it.
        if (pChanges != changesAtStart) {
            // Searched only after some registration has changed since the start, which spares a
            // usual delivery one lookup per observer. An observer added by a handler is not in the
            // copy and first hears the next posting.
            auto current = pNotifications.find(name);
            if (current == pNotifications.end() ||
                std::find(current->second.begin(), current->second.end(), observer) == current->second.end()) {
                continue;
            }
        }
        // Every component of the object gets it through sendMessage; once per object.
        engine::NodeRef target = component->node().ref();
        // With observers A1 and A2 on one node and B1 on another, the first node gets one message
        // and the second one. If A1 was removed meanwhile, A2 still brings the message to their
        // node.
        if (std::find(scratch.delivered.begin(), scratch.delivered.end(), target) != scratch.delivered.end()) continue;
        scratch.delivered.push_back(target);
        component->node().sendMessage(name, &aNotification);
    }
    --pDepth;
    // Swept after the walk and from a fresh lookup, since handlers may have erased or rebuilt the
    // list. pChanges stays as it is: outer deliveries see a dead reference as null anyway.
    if (sawDestroyed) {
        auto current = pNotifications.find(name);
        if (current != pNotifications.end()) {
            auto& list = current->second;
            list.erase(std::remove_if(list.begin(), list.end(), [](const auto& ref) { return !ref.get(); }),
                       list.end());
        }
    }
}

std::size_t clNotificationCenter::mObserverCount(std::string_view aName) {
    clNotificationCenter* center = pInstance.get();
    if (!center) return 0;
    auto it = center->pNotifications.find(aName);
    // Counts list entries, including destroyed observers that no delivery has swept out yet.
    return it == center->pNotifications.end() ? 0 : it->second.size();
}

bool clNotificationCenter::mHasList(std::string_view aName) {
    clNotificationCenter* center = pInstance.get();
    return center && center->pNotifications.find(aName) != center->pNotifications.end();
}
