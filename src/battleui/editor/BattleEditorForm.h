#pragma once

#include "config/Enums.h"
#include "framework/ui/GuiForm.h"
#include "host/content/Content.h"

namespace orvane {

class Image;
class Template;
class Text;

// One row of the ball-count overlay.
class BattleBallInfo final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void Init(BallType type, int amount);
  BallType Type() const { return m_Type; }

 private:
  Handle<Image> iconImage;
  Handle<SceneObject> noIconObj;  // For colour-changing balls, which have no picture of their own.
  Handle<Text> amountText;

  BallType m_Type{};
};

// A developer's overlay on a battle: how many balls of each type lie on the tracks.
class BattleEditorForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  Routine LoadRowTemplate();
  void Refresh();
  BattleBallInfo& GetBattleBallInfo(BallType type);

  Handle<SceneObject> battleInfoRoot;
  Handle<Button> closeBtn;

  std::vector<Handle<BattleBallInfo>> m_UsingBattleBallInfoList;
  AssetRef<Template> m_RowTemplate;
};

}  // namespace orvane
