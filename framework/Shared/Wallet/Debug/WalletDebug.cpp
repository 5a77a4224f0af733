/*
 * Builds a debug view with a line for each registered currency, through which the wallet's
 * balances can be changed. WalletDebug::Start creates and initialises the lines; a line then loads
 * its amount from the preferences, and Add and Retrieve pass that amount to the wallet. Those
 * calls do not touch the balance label, which follows the TransactionCompleted signal instead.
 * Without currencies or a template store, the view removes itself and its neighbours.
 */
#include "framework/Shared/Wallet/Debug/WalletDebug.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/prefs/Preferences.h"
#include "framework/debugpanel/DebugIntegerInput.h"

namespace Corvath::Wallet {

void DebugCurrencyIndicator::Start() {
  if (!signals_ || !wallet_ || currency_ == nullptr) return;
  transactions_ = signals_->Subscribe<TransactionCompleted>(
      [this](const TransactionCompleted& signal) { OnTransaction(signal); }, Token());
  // The first text goes through the same handler, with a made-up signal that carries just the type
  // and the balance.
  OnTransaction(TransactionCompleted{currency_, wallet_->GetAmountOf(*currency_), {}, {}});
}

void DebugCurrencyIndicator::OnTransaction(const TransactionCompleted& signal) {
  if (signal.Type != currency_ || !counter) return;
  counter->SetText(currency_->Name() + " : " + signal.Value.ToString());
}

void CurrencyDebugLine::Init(const Currencies::ICurrencyType& currency) {
  currency_ = &currency;
  name_ = currency.Name();
  if (currencyIndicator) currencyIndicator->Init(currency);
}

void CurrencyDebugLine::Start() {
  auto& store = engine::Preferences::Current();
  amount_ = store.GetInt(Key(), StartDefaultValue);
  // Written back at once, so the key exists after the first start even if nothing is typed.
  store.SetInt(Key(), amount_);
  ShowAmount();
  if (field) {
    // The field may outlive this line, so the listener holds the line weakly and does nothing once
    // it is gone.
    field->OnEndEdit().AddListener([self = engine::MakeWeak(this)](const std::string& text) {
      if (self) self->OnEndEdit(text);
    });
  }
}

void CurrencyDebugLine::OnEndEdit(const std::string& text) {
  if (const auto typed = DebugPanel::ReadTypedIntegerAtLeast(text, 0)) {
    amount_ = *typed;
    engine::Preferences::Current().SetInt(Key(), amount_);
  }
  ShowAmount();
}

void CurrencyDebugLine::ShowAmount() {
  if (field) field->SetTextWithoutNotify(std::to_string(amount_));
}

Currencies::Money CurrencyDebugLine::Money() const { return Currencies::Money(*currency_, amount_); }

void CurrencyDebugLine::Add() {
  if (wallet_ && currency_ != nullptr) wallet_->Add(Money(), Key());
}

void CurrencyDebugLine::Retrieve() {
  if (wallet_ && currency_ != nullptr) wallet_->TrySpend(Money(), Key());
}

void WalletDebug::Start() {
  currencies_ = money_ ? money_->RegisteredTypes() : std::vector<const Currencies::ICurrencyType*>{};
  if (currencies_.empty() || templates_ == nullptr) {
    RemoveWithPageNeighbours();
    return;
  }
  float lineHeight = 0.0f;
  for (const Currencies::ICurrencyType* currency : currencies_) {
    engine::GameObject& made = templates_->Instantiate(lineTemplate, &GetTransform());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&made.GetTransform())) lineHeight = rect->SizeDelta().y;
    CurrencyDebugLine* line = made.GetComponent<CurrencyDebugLine>();
    if (line == nullptr) continue;
    // Has to precede the line's own Start, which builds its preferences key from the name set
    // here.
    line->Init(*currency);
    lines_.push_back(line);
  }
  if (panelRect) {
    const engine::Vector2 size = panelRect->SizeDelta();
    // Grows by the last line's height times the lines kept: 2 lines of 80 add 160.
    panelRect->SetSizeDelta({size.x, size.y + lineHeight * static_cast<float>(lines_.size())});
  }
}

void WalletDebug::RemoveWithPageNeighbours() {
  engine::Transform* parent = GetTransform().Parent();
  if (parent != nullptr) {
    const int at = GetTransform().GetSiblingIndex();
    const auto& siblings = parent->Children();
    // The later neighbour goes first, so index at - 1 still means the same object even if the list
    // shrinks at once.
    for (const int neighbour : {at + 1, at - 1}) {
      if (neighbour >= 0 && neighbour < static_cast<int>(siblings.size())) {
        engine::Destroy(siblings[static_cast<std::size_t>(neighbour)]->GetGameObject());
      }
    }
  }
  engine::Destroy(GetGameObject());
}

}  // namespace Corvath::Wallet
