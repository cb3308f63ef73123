/*
 * Finds a feedback sequence by its exact name, where the first matching entry wins, and plays it,
 * with null standing for none.
 */
#include "game/core/interface/feedbacks_controller.h"

#include "engine/feedback/feedback_player.h"

namespace tide {

FeedbackPlayer* FeedBacks_Controller::GetFeedBack(std::string_view name) const {
    for (const FeedBackContainer& entry : feedBacks) {
        if (entry.feeedBackName == name) return entry.feedBack;
    }
    return nullptr;
}

void FeedBacks_Controller::PlaySelectedFeedBack(FeedbackPlayer* player) const {
    if (player) player->Play();
}

}  // namespace tide
