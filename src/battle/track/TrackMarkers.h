#pragma once

#include "framework/entity/EntityBase.h"

namespace orvane {

class SortingGroup;
class SpriteRenderer;

// The gate at the start of a track, in the level's style.
class Export final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;

  Handle<SpriteRenderer> spriteRenderer;
};

// The hole at the end of a track, in the level's style.
class EndPoint final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;
  void SetLayer(int layer);

 private:
  void OnEnable() override;

  Handle<SpriteRenderer> spriteRenderer;
  Handle<SpriteRenderer> rimRenderer;
  Handle<SortingGroup> sortingGroup;
};

}  // namespace orvane
