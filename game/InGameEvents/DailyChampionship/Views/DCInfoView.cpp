#include "game/InGameEvents/DailyChampionship/Views/DCInfoView.h"

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "framework/Shared/Ui/UiTweenExtensions.h"
#include "game/InGameEvents/DailyChampionship/Views/DCBarLayout.h"

namespace Game {

void DCInfoView::Hide() {
  GetGameObject().SetActive(false);
  if (parts_.canvasGroup == nullptr) return;
  parts_.canvasGroup->SetAlpha(0);
  parts_.canvasGroup->SetInteractable(false);
  parts_.canvasGroup->SetBlocksRaycasts(false);
}

DCPlaceView* DCInfoView::CreateMarker() {
  if (templates_ == nullptr || parts_.placesContainer == nullptr) return nullptr;
  engine::GameObject& object = templates_->Instantiate(placeViewTemplate_, parts_.placesContainer);
  auto* marker = object.GetComponent<DCPlaceView>();
  if (marker == nullptr) {
    engine::Logger{"DailyChampionship"}.Error("The place marker template \"" + placeViewTemplate_ +
                                              "\" holds no marker");
    engine::Destroy(object);
  }
  return marker;
}

void DCInfoView::ClearMarkers() {
  for (auto& marker : markers_) {
    if (marker) engine::Destroy(marker->GetGameObject());
  }
  markers_.clear();
}

void DCInfoView::LayOut(const std::vector<DCBarRecord>& recordsHighestFirst, int maxLevels, bool playerJoined) {
  GetGameObject().SetActive(true);
  ClearMarkers();
  if (parts_.placesContainer == nullptr) return;
  std::vector<int> progress;
  progress.reserve(recordsHighestFirst.size());
  for (const DCBarRecord& record : recordsHighestFirst) progress.push_back(record.progress);
  const DCBarScale scale = parts_.isLimited ? DCBarScale::Limited(maxLevels) : DCBarScale::Unlimited(progress);
  const std::vector<float> x =
      DCBarMarkerPositions(progress, parts_.placesContainer->GetRect().width, scale, parts_.minSpace);
  DCPlaceView* playerMarker = nullptr;
  for (auto i = recordsHighestFirst.size(); i-- > 0;) {
    DCPlaceView* marker = CreateMarker();
    if (marker == nullptr) return;
    const DCBarRecord& record = recordsHighestFirst[i];
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&marker->GetTransform())) rect->SetAnchoredPosition({x[i], 0});
    marker->Init(record.place, record.isPlayer && playerJoined);
    if (record.isPlayer) playerMarker = marker;
    markers_.push_back(engine::MakeWeak(marker));
  }
  if (playerMarker != nullptr) playerMarker->GetTransform().SetAsLastSibling();
}

void DCInfoView::FadeIn(float delay) {
  const DCBarFadeIn when = DCBarFadeInFor(delay);
  if (when == DCBarFadeIn::Never || parts_.canvasGroup == nullptr) return;
  fade_.Kill();
  engine::CanvasGroup* group = parts_.canvasGroup;
  fade_ = Corvath::Ui::UiTweenExtensions::FadeIn(*group, parts_.fadeInDuration)
              .SetDelay(when == DCBarFadeIn::AfterDelay ? delay : 0)
              .SetTarget(*group)
              .OnComplete([self = engine::MakeWeak(group)] {
                if (!self) return;
                self->SetInteractable(true);
                self->SetBlocksRaycasts(true);
              });
}

void DCInfoView::OnDestroy() { fade_.Kill(); }

}  // namespace Game
