#pragma once

#include <array>
#include <map>

#include "framework/core/Singleton.h"

namespace orvane {

enum class RedPointType {
  SignBtn,
  PrizeDrawBtn,
  WXRecommendBtn,
  WXAddToMyAppBtn,
  LevelKeyRedPoint,
  WXShareToGroupBtn
};

constexpr auto FieldNames(RedPointType) {
  return std::to_array<std::string_view>({"SignBtn", "PrizeDrawBtn", "WXRecommendBtn", "WXAddToMyAppBtn",
                                          "LevelKeyRedPoint", "WXShareToGroupBtn"});
}

// Switches the badges that mark something to collect, by kind.
class RedPointManager : public Singleton<RedPointManager> {
 public:
  // The first badge of a kind is given the kind's first state.
  void AddRedPoint(RedPointType key, SceneObject* redPoint);
  // Forgets every badge of the kind.
  void RemoveRedPoint(RedPointType key);
  bool IsHaveRedPoint(RedPointType key) const { return m_RedPointDic.contains(key); }

  void SetRedPointActive(RedPointType key, bool isActive);
  // Refreshes the kinds whose state follows from data.
  void SetRedPointActive(RedPointType key);

 private:
  std::map<RedPointType, std::vector<Handle<SceneObject>>> m_RedPointDic;
};

// Makes its object a badge of one kind.
class RedPoint : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnCreate() override { RedPointManager::Instance().AddRedPoint(redPointType, &Node()); }
  void OnEnable() override { RedPointManager::Instance().SetRedPointActive(redPointType); }
  void OnDestroy() override { RedPointManager::Instance().RemoveRedPoint(redPointType); }

  RedPointType redPointType{};
};

}  // namespace orvane
