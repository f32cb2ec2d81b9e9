/*
 * Keeps the badges of each kind together and switches them as a group. A `RedPoint` adds itself on
 * creation, refreshes its kind whenever it is enabled, and removes the kind when destroyed.
 */
#include "framework/feedback/RedPoint.h"

#include "framework/core/Bridges.h"
#include "framework/log/Log.h"
#include "host/content/Fields.h"

namespace orvane {
namespace {

constexpr std::string_view kUnknownKind = "不存在该红点";

bool FirstStateOf(RedPointType key) {
  if (key != RedPointType::LevelKeyRedPoint)
    return key == RedPointType::SignBtn || key == RedPointType::PrizeDrawBtn;
  // Without a bridge the badge stays off.
  ILevelKeyBadge* levelKey = ILevelKeyBadge::Find();
  return levelKey && levelKey->CanGet();
}

}  // namespace

ORVANE_COMPONENT(RedPoint);

void RedPoint::DeclareFields(Fields& fields) { fields.Required("redPointType", redPointType); }

void RedPointManager::AddRedPoint(RedPointType key, SceneObject* redPoint) {
  // Asked before `operator[]` below, which creates the entry and would make every kind look known.
  const bool isFirst = !IsHaveRedPoint(key);
  m_RedPointDic[key].emplace_back(redPoint);
  if (isFirst) SetRedPointActive(key, FirstStateOf(key));
}

void RedPointManager::RemoveRedPoint(RedPointType key) {
  if (m_RedPointDic.erase(key) == 0) Log::Warning(kUnknownKind);
}

void RedPointManager::SetRedPointActive(RedPointType key, bool isActive) {
  if (!IsHaveRedPoint(key)) return Log::Warning(kUnknownKind);
  Log::Info("关闭红点{0}", FieldNames(key)[static_cast<int>(key)]);
  // A copy, since switching a badge runs its hooks.
  for (SceneObject* badge : std::vector(m_RedPointDic.at(key))) {
    if (badge) badge->SetActive(isActive);
  }
}

void RedPointManager::SetRedPointActive(RedPointType key) {
  // Other kinds keep the state they were last given, so enabling a badge again doesn't reset them.
  if (key == RedPointType::LevelKeyRedPoint || key == RedPointType::WXAddToMyAppBtn)
    SetRedPointActive(key, FirstStateOf(key));
}

}  // namespace orvane
