// A developer's overlay of named values: anyone calls clDebug::mLog("name", "value") and the
// value shows in a box titled "Debug" near the top-left of the screen, one line per name in
// the order the names first came. Built into developer builds only (the app toggles it with
// F3 and feeds it the frame times and the pool counts); the game itself posts nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

namespace engine {
class GuiPicture;
class GuiText;
}

class clDebugEntry {
public:
    void mLog(const std::string& aValue) { pValue = aValue; }

    std::string pName;
    std::string pValue;
};

class clDebug final : public engine::Component {
public:
    static constexpr std::string_view cNODE_NAME = "Debug";
    static constexpr float cLINE_PIXELS = 16.0f;
    static constexpr float cPADDING_PIXELS = 6.0f;

    // The overlay, made on first use on a node named "Debug".
    static clDebug& mInstance();
    // Adds an entry for a new name, then sets its value.
    static void mLog(const std::string& aName, const std::string& aValue);
    // "\n\n", then "NAME Value: VALUE\n" for each entry in order.
    static std::string mFormat(const std::vector<clDebugEntry>& aEntries);

    static engine::ComponentRef<clDebug> pInstance;

    std::vector<clDebugEntry> pEntries;  // in the order the names first came
    std::string pResults;                // the text shown, rebuilt every frame
    // Pixels from the screen's top-left corner; the box grows down to fit its lines.
    engine::Rect pDisplayRect{10.0f, 50.0f, 400.0f, 100.0f};
    bool pVisible = true;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onQuit() override;
    void onDestroy() override;

private:
    void mLayout();

    std::map<std::string, std::size_t, std::less<>> pIndex;  // name to its entry
    engine::ComponentRef<engine::GuiPicture> pBox;
    engine::ComponentRef<engine::GuiText> pTitle;
    engine::ComponentRef<engine::GuiText> pText;
};

// Hides its own node the moment it is made: objects marked with it are for development only.
class clDEBUG_DisableOnAwake final : public engine::Component {
protected:
    void onCreate() override;
};

// A marker with no data and no behaviour.
class clAdventureHelpers final : public engine::Component {};
