/*
 * Presents one stage of the collection task in two steps. Init writes what the table fixes, namely
 * number, reward and target ball; OnOpen compares the stage's id with the record's level and shows
 * it as paid, current or locked. Init has to come first, since OnOpen reads the row that it
 * stored.
 */
#include "lobby/collect/CollectTaskItem.h"

#include "battle/BattleRes.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

ORVANE_COMPONENT(CollectTaskItem);

void CollectTaskItem::DeclareFields(Fields& fields) {
  fields.Required("levelText", levelText);
  fields.Required("lockObj", lockObj);
  fields.Required("doneObj", doneObj);
  fields.Required("progressObj", progressObj);
  fields.Required("progressText", progressText);
  fields.Required("progressImage", progressImage);
  fields.Required("targetBallImage", targetBallImage);
  fields.Required("bgImage", bgImage);
  fields.Required("awardImage", awardImage);
  fields.Required("awardIconImage", awardIconImage);
  fields.Required("awardAmountText", awardAmountText);
  fields.Required("minutesObj", minutesObj);
}

void CollectTaskItem::Init(const CollectTaskData& data) {
  // Keeps a pointer into the table, so the row must outlive this item.
  m_Data = &data;
  // Ids count from 0 and the player sees them from 1.
  levelText->SetText(std::to_string(data.Id + 1));
  ShowPropIcon(awardImage, data.Award.Type);
  ShowPropIcon(awardIconImage, data.Award.Type);
  awardAmountText->SetText(StringUtil::DigitToString(data.Award.Amount));
  minutesObj->SetActive(data.Award.Type == PropType::UnLimitEnergy);
  targetBallImage->SetSprite(BattleRes::GetBallSprite(data.TargetType));
}

void CollectTaskItem::OnOpen() {
  const LocalCollectTaskData& task = CollectTask::Record();
  // The done flag is needed for the last stage, because payment leaves the level there: with the
  // level at 9, row 9 fails 9 < 9 yet has been paid.
  const bool isPaid = task.IsDone() || m_Data->Id < task.CurLevel();
  const bool isCurrent = !isPaid && m_Data->Id == task.CurLevel();
  doneObj->SetActive(isPaid);
  progressObj->SetActive(isCurrent);
  lockObj->SetActive(!isPaid && !isCurrent);
  ShowSprite(bgImage, isCurrent ? "CollectTask_bg_Select" : "CollectTask_bg_UnSelect");
  progressText->SetText(ProgressGlyphs(task.CurCollectCount(), m_Data->CollectCount));
  progressImage->SetFillAmount(ShareOf(task.CurCollectCount(), m_Data->CollectCount));
}

}  // namespace orvane
