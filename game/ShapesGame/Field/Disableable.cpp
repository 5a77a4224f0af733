/*
 * Compares on each update whether the piece's form fits the board with the last known answer, and
 * switches its cubes when the two differ. A piece already put in its hole is left alone.
 */
#include "game/ShapesGame/Field/Disableable.h"

#include "engine/objects/GameObject.h"
#include "game/ShapesGame/Field/FigureForm.h"
#include "game/ShapesGame/Figures/Cube.h"
#include "game/ShapesGame/Figures/Figure.h"

namespace Game::Shapes {

void Disableable::Start() {
  figureForm_ = engine::MakeWeak(GetComponent<FigureForm>());
  figure_ = engine::MakeWeak(GetComponent<Figure>());
  // Starting as active makes a first answer of "does not fit" count as a change.
  isActive_ = true;
}

void Disableable::Update() {
  const Figure* figure = figure_.Get();
  if (figure == nullptr || figure->GetFigureState() == FigureState::PutInHole) return;
  const bool canFigureBePut = CanBePut();
  if (canFigureBePut != isActive_) SetActive(canFigureBePut);
}

bool Disableable::CanBePut() const {
  const FigureForm* form = figureForm_.Get();
  // The field state is a temporary that lives until this expression ends, long enough for the
  // query.
  return provider_ && form != nullptr && provider_->FieldState()->CanFigureBePut(form->Matrix());
}

void Disableable::SetActive(bool isActive) {
  for (Cube* cube : figure_->Cubes()) cube->SetActive(isActive);
  isActive_ = isActive;
}

}  // namespace Game::Shapes
