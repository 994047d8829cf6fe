/*
 * Shared behaviour of the stops on the road. A notification goes first to the stop's video
 * requester, if it has one, and reaches the two answers only when the requester does not take it.
 * A reward is not given inside that notification: the frame update polls for it and then calls the
 * stop's own hook. The build helpers at the end serve a stop's template builder, and the main
 * pivot has to exist before the bubble is hung on it.
 */
#include "screens/sub_roadside.h"

#include "engine/message_table.h"
#include "run/road/road_manager.h"
#include "screens/sub_game_over.h"
#include "screens/video_reward_requester.h"
#include "ui/background_manager.h"
#include "ui/layout_binding.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
using K = clMenuKit;

// The two answers: what a stop hears while shown (besides a video's answers).
const auto& messages() {
    using Table = engine::MessageTable<clSubRoadside>;
    static const engine::MessageTable table{
        Table::on("NTF_BTN_DECISION_YES", &clSubRoadside::NTF_BTN_DECISION_YES),
        Table::on("NTF_BTN_DECISION_NO", &clSubRoadside::NTF_BTN_DECISION_NO),
    };
    return table;
}
}  // namespace

// Both answers take no arguments, so the message itself is not passed on.
bool clSubRoadside::receiveMessage(std::string_view aName, const engine::Message*) {
    clVideoRewardRequester* video = mVideoRequester();
    return (video && video->mOnVideoNotification(aName)) || messages().dispatch(*this, aName, nullptr);
}

std::span<const std::string_view> clSubRoadside::mHeardNames() const { return messages().names(); }

// mHeardNames lists just the two answers; the video's names are added here, for a stop that has a
// requester.
void clSubRoadside::RegisterObservers() {
    clSubMenu::RegisterObservers();
    if (mVideoRequester()) mObserve(clVideoRewardRequester::cVIDEO_NOTIFICATIONS);
}

void clSubRoadside::UnRegisterObservers() {
    clSubMenu::UnRegisterObservers();
    if (clVideoRewardRequester* video = mVideoRequester()) video->mCancelVideoRequest();
}

// Back runs the stop's own NO, so a stop that overrides NO decides both.
bool clSubRoadside::mOnBackKey() {
    NTF_BTN_DECISION_NO();
    return true;
}

void clSubRoadside::onCreate() {
    clBackgroundManager::RequestBackground(pBackground);
    clRoadManager::Hide();
}

void clSubRoadside::onFirstFrame() { clSubGameOver::PlayMusic(); }

void clSubRoadside::onUpdate() {
    clVideoRewardRequester* video = mVideoRequester();
    if (video && video->mProcessVideoReward()) mGiveVideoReward();
}

engine::Node* clSubRoadside::mBuildRootNode(engine::Scene& aScene, const char* aName) {
    return K::mNode(aScene, aName, nullptr, {});
}

void clSubRoadside::mBuildMainPivot(engine::Scene& aScene, const clLayoutBinding& aLayout) {
    const engine::Vec3 origin{};
    pMainPivot = K::mPivot(aScene, "Main", &node(), origin, aLayout.mFrame().mOffscreen(origin, {0.0f, -1.0f}));
}

void clSubRoadside::mBuildBubble(engine::Scene& aScene, const clLayoutBinding& aLayout, float aTextHeight,
                                 engine::Vec2 aFill) {
    engine::Node* main = &pMainPivot->node();
    const engine::Vec2 bubble = aLayout.mSize("Bubble");
    K::mPanel(aScene, "Bubble", main, aLayout.mAt("Bubble", 0.05f), bubble, K::cPANEL, K::cLAYER_SCREEN);
    txtMessage = K::mText(aScene, "Message", main, aLayout.mAt("Bubble"), "", aLayout.mLength(aTextHeight), K::cPAPER,
                          K::cLAYER_SCREEN + 3, {bubble.x * aFill.x, bubble.y * aFill.y});
}

clMenuTouchComponent* clSubRoadside::mBuildAnswer(engine::Scene& aScene, engine::Node* aParent,
                                                  const clLayoutBinding& aLayout, std::string_view aRow,
                                                  const std::string& aLabel, engine::Color aFace,
                                                  const std::string& aNotification) {
    return K::mButton(aScene, std::string(aRow), aParent, aLayout.mAt(aRow, -0.02f), aLayout.mSize(aRow), aLabel, aFace,
                      aNotification, K::cLAYER_SCREEN + 2);
}
