#pragma once

#include "config/Enums.h"
#include "host/content/Template.h"

namespace orvane {

struct LevelsData;

// The part of a form that pictures what a level asks for. Its fields are written among the form's own.
class LevelGoalView {
 public:
  void DeclareFields(Fields& fields, std::string_view rootName = "root");

  // With the goals' full amounts. A type of level that has no picture of its own is shown as `otherwise`.
  void Show(const LevelsData& level, LevelType otherwise = LevelType::None);
  void Clear() { root->DestroyChildren(); }

 private:
  Handle<SceneObject> root;
  Handle<SceneObject> timePersistObj;
  Handle<SceneObject> clearAllObj;
  AssetRef<Template> aimBallTemplate;
};

}  // namespace orvane
