// The message bus: components observe notification names, anyone posts by name, and the
// center delivers at once, in the posting call, to every live observer's scene object by
// calling the handler named exactly like the notification.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

// Values of a notification's data table: touch controls put strings, popups an integer result.
using clNotificationValue = std::variant<int, std::string>;
using clNotificationData = std::map<std::string, clNotificationValue, std::less<>>;

class clNotification final : public engine::Message {
public:
    clNotification() = default;
    clNotification(engine::Component* aSender, std::string aName, clNotificationData aData = {})
        : pSender(aSender), pName(std::move(aName)), pData(std::move(aData)) {}

    engine::Component* pSender = nullptr;  // may be empty
    std::string pName;
    clNotificationData pData;  // empty when the posting carries no data

    // The string under a key ("" when absent or not a string).
    std::string mGetString(std::string_view aKey) const;
    // The integer under a key, parsing a string value; `aFallback` when absent or not a number.
    int mGetInt(std::string_view aKey, int aFallback = 0) const;
};

class clNotificationCenter final : public engine::Component {
public:
    static clNotificationCenter* Instance();

    static void AddObserver(engine::Component* aObserver, std::string_view aName);
    static void RemoveObserver(engine::Component* aObserver, std::string_view aName);
    static void PostNotification(engine::Component* aSender, std::string_view aName);
    static void PostNotification(engine::Component* aSender, std::string_view aName, clNotificationData aData);
    static void PostNotification(const clNotification& aNotification);

    // Observers of a name in registration order (tests and the debug overlay).
    static std::size_t mObserverCount(std::string_view aName);
    static bool mHasList(std::string_view aName);
    static void mResetStatics() { pInstance.reset(); }

    static engine::ComponentRef<clNotificationCenter> pInstance;
    std::map<std::string, std::vector<engine::ComponentRef<engine::Component>>, std::less<>> pNotifications;

protected:
    void onCreate() override;
    void onQuit() override { pInstance.reset(); }

private:
    void mDeliver(const clNotification& aNotification);

    // Per nesting depth, reused: a handler may post again while a delivery walks its copy.
    struct Scratch {
        std::vector<engine::ComponentRef<engine::Component>> observers;
        std::vector<engine::NodeRef> delivered;
    };
    std::vector<std::unique_ptr<Scratch>> pScratch;
    std::size_t pDepth = 0;
    // Bumped by every registration change, so a delivery knows when its copy may be stale.
    std::uint64_t pChanges = 0;
};
