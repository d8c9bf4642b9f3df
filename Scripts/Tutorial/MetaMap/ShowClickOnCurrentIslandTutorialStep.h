#pragma once

#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/TutorialScreen.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/UI/Loaders/IPanelLoader.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Ref.h"

namespace landrix {

class LevelArea;
class MapView;

// Points the hand at the marker of the level to play next and limits presses to it; it does not
// wait for the tap. The hand and the pressable area stay on the marker while the map's camera
// still moves, until another step takes the hand or hides it. With every marker passed there is
// no marker to point at, and no hand.
class ShowClickOnCurrentIslandTutorialStep final : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    MapView* _mapView = nullptr;
    // Added to the marker's point in the world, before the conversion.
    Vec3 _handPointOffset;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator,
                   CommonProfile& commonProfile, WorldToUIConverter& worldToUIConverter,
                   IPanelLoaderT<TutorialScreen>& tutorialScreenPanelLoader) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _commonProfile = &commonProfile;
        _worldToUIConverter = &worldToUIConverter;
        _tutorialScreenPanelLoader = &tutorialScreenPanelLoader;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override;

private:
    // Where the hand and the pressable area go for the marker, as the camera sees it now.
    void PointAt(TutorialScreen& screen, const LevelArea& marker);
    // Follows the marker frame by frame while the hand is still where this step put it.
    Task<> FollowMarker(Ref<TutorialScreen> screen, Ref<LevelArea> marker);

    Vec3 _placedHand;
    CommonProfile* _commonProfile = nullptr;
    WorldToUIConverter* _worldToUIConverter = nullptr;
    IPanelLoaderT<TutorialScreen>* _tutorialScreenPanelLoader = nullptr;
};

}  // namespace landrix
