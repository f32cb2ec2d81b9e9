#pragma once

#include <optional>

#include "framework/ui/GuiForm.h"

namespace orvane {

class EditorMapDrawer;
class MapNumberField;
class Text;
struct EditSetMapDrawerEventArgs;
struct LevelPointsData;

// The level editor's screen. One face loads or creates a map by its number; the other has the buttons that
// edit and save it. See docs/editor.md.
class EditorLevelForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnSetMapDrawer(const EditSetMapDrawerEventArgs& e);

  void ShowEntryFace();
  std::optional<int> ReadNumber(const MapNumberField& field);
  void OnLoadLevelButtonClick();
  void OnCreateLevelButtonClick();
  void PreEdit(int level, std::shared_ptr<LevelPointsData> map);

  void CreatePath();
  void Refresh();
  void OnClickCreateEmitterBtn();
  void OnClickSaveBtn();
  void OnClickExitBtn();

  // Errors and results go to the screen as well as to the log.
  void ReportError(const std::string& message);
  void ShowMessage(const std::string& message, Color color);

  Handle<SceneObject> preEditPlate;
  Handle<MapNumberField> loadLevelInputField;
  Handle<MapNumberField> createLevelInputField;
  Handle<Button> loadLevelButton;
  Handle<Button> createLevelButton;
  Handle<SceneObject> editPlate;
  Handle<Button> createPathBtn;
  Handle<Button> SaveBtn;
  Handle<Button> refreshBtn;
  Handle<Button> createEmitterBtn;
  Handle<Button> exitBtn;
  Handle<Text> titleText;
  Handle<CanvasGroup> messagePlate;
  Handle<Text> messageText;
  Color errorColor;

  std::shared_ptr<LevelPointsData> m_LevelPointsData;  // Shared with the map builder; null on the entry face.
  Handle<EditorMapDrawer> m_MapDrawer;
  Tween m_MessageFade;
};

}  // namespace orvane
