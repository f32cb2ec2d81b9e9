#include "lobby/upgrades/LevelUpItem.h"

#include <cmath>

#include "config/GlobalDataTable.h"
#include "lobby/bars/BuyCoinForm.h"
#include "lobby/widgets/Numbers.h"
#include "playerdata/records/LocalLevelUpData.h"

namespace orvane {

namespace {

LocalLevelUpData& Record() { return UserDataManager::LocalData<LocalLevelUpData>(); }

int TopLevelOf(VaryBallType type) { return GlobalDataTable::Tables()->UpgradesOf(type).Count() - 1; }

const VaryBallLevelDataBase& RowOf(VaryBallType type, int level) {
  return GlobalDataTable::Tables()->UpgradesOf(type).DataList().at(level).LevelData;
}

const char* DescriptionOf(VaryBallType type) {
  switch (type) {
    case VaryBallType::SlowDown: return "减速球效果持续时间";
    case VaryBallType::Pause: return "暂停球效果持续时间";
    case VaryBallType::TurnBack: return "倒退球效果持续时间";
    default: return "爆炸球爆炸范围";
  }
}

// In the units that the rest of the game writes: seconds as the level's clock does, and the bomb's range,
// which has no unit of its own on the screen, as a share of where it starts.
std::string GainText(VaryBallType type, int level) {
  const float gain = RowOf(type, level + 1).Value - RowOf(type, level).Value;
  if (type != VaryBallType::Bomb) return fmt::format("+{:.2f}s", gain);
  const float start = RowOf(type, 0).Value;
  // A table that starts the range at nothing has no share to write.
  if (!(start > 0)) return fmt::format("+{:.2f}", gain);
  return fmt::format("+{:g}%", std::round(1000 * gain / start) / 10);
}

}  // namespace

ORVANE_COMPONENT(LevelUpItem);

void LevelUpItem::DeclareFields(Fields& fields) {
  fields.Required("levelText", levelText);
  fields.Required("descText", descText);
  fields.Required("improveText", improveText);
  fields.Required("progressImage", progressImage);
  fields.Required("levelUpBtnImageObj", levelUpBtnImageObj);
  fields.Required("levelUpBtnDesText", levelUpBtnDesText);
  fields.Required("levelUpBtn", levelUpBtn);
  fields.Required("levelMaxObj", levelMaxObj);
}

void LevelUpItem::Init(VaryBallType type) {
  m_VaryBallType = type;
  const int level = Record().GetLevel(type);
  const bool isTop = level == TopLevelOf(type);
  levelText->SetText(fmt::format("Lv.{}", level));
  progressImage->SetFillAmount(ShareOf(level, TopLevelOf(type)));
  levelMaxObj->SetActive(isTop);
  levelUpBtnImageObj->SetActive(!isTop);
  levelUpBtnDesText->Node().SetActive(!isTop);
  descText->SetText(isTop ? "" : DescriptionOf(type));
  if (isTop) return improveText->SetText("已满级");

  improveText->SetText(GainText(type, level));
  levelUpBtnDesText->SetText(StringUtil::DigitToString(RowOf(type, level).Cost));
}

void LevelUpItem::OnClickLevelUpBtn() {
  const int level = Record().GetLevel(m_VaryBallType);
  if (level == TopLevelOf(m_VaryBallType) || !BuyCoinForm::SpendOrOffer(RowOf(m_VaryBallType, level).Cost))
    return;
  Record().LevelUp(m_VaryBallType);
  Init(m_VaryBallType);
}

}  // namespace orvane
