/*
 * Runs the level editor's screen: it picks a map by number, hands it to the map builder and writes
 * it back to its file. PreEdit stores the map, switches faces and fires an event that carries the
 * same shared object; the builder comes back through OnSetMapDrawer. The editing buttons do
 * nothing until it has. m_LevelPointsData tells which face is showing.
 */
#include "battleui/editor/EditorLevelForm.h"

#include "battle/controller/GameController.h"
#include "battle/editor/EditorMapDrawer.h"
#include "battleui/editor/MapNumberField.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/log/Log.h"
#include "framework/storage/FileUtil.h"
#include "host/device/Files.h"

namespace orvane {

class EmitterHelpForm;

namespace {

constexpr float kMessageSeconds = 4;
constexpr float kMessageFadeSeconds = 0.3f;

std::string MapPath(int level) { return fmt::format("Assets/LevelPoint/LevelPointData_{}.bytes", level); }

// Throws for a file that is too large, malformed or not drawable, so a map that is returned has
// passed both Read and Check.
std::shared_ptr<LevelPointsData> ReadMap(const std::string& path) {
  // Not read at all past the limit.
  if (Files::Size(path) > MapDrawer::kMostMapBytes)
    throw std::invalid_argument(fmt::format("the file is larger than {} bytes", MapDrawer::kMostMapBytes));
  std::shared_ptr map = MapDrawer::Read(FileUtil::ReadAllBytes(path));
  EditorMapDrawer::Check(*map);
  return map;
}

std::string_view LayoutName(EmitterType type) {
  switch (type) {
    case EmitterType::Default: return "固定发射器";
    case EmitterType::ChangePos: return "换位发射器";
    case EmitterType::Moving: return "移动发射器";
    default: return "没有发射器";
  }
}

}  // namespace

ORVANE_COMPONENT(EditorLevelForm);

void EditorLevelForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("preEditPlate", preEditPlate);
  fields.Required("loadLevelInputField", loadLevelInputField);
  fields.Required("createLevelInputField", createLevelInputField);
  fields.Required("loadLevelButton", loadLevelButton);
  fields.Required("createLevelButton", createLevelButton);
  fields.Required("editPlate", editPlate);
  fields.Required("createPathBtn", createPathBtn);
  fields.Required("SaveBtn", SaveBtn);
  fields.Required("refreshBtn", refreshBtn);
  fields.Required("createEmitterBtn", createEmitterBtn);
  fields.Required("exitBtn", exitBtn);
  fields.Required("titleText", titleText);
  fields.Required("messagePlate", messagePlate);
  fields.Required("messageText", messageText);
  fields.Required("errorColor", errorColor);
}

void EditorLevelForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  loadLevelButton->onClick.Add(this, &EditorLevelForm::OnLoadLevelButtonClick);
  createLevelButton->onClick.Add(this, &EditorLevelForm::OnCreateLevelButtonClick);
  createPathBtn->onClick.Add(this, &EditorLevelForm::CreatePath);
  refreshBtn->onClick.Add(this, &EditorLevelForm::Refresh);
  SaveBtn->onClick.Add(this, &EditorLevelForm::OnClickSaveBtn);
  createEmitterBtn->onClick.Add(this, &EditorLevelForm::OnClickCreateEmitterBtn);
  exitBtn->onClick.Add(this, &EditorLevelForm::OnClickExitBtn);
}

void EditorLevelForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // Made at each opening and taken back in OnClose, so that reopening the form does not subscribe
  // it twice.
  GameEntry::Event().Subscribe(this, &EditorLevelForm::OnSetMapDrawer);
  ShowEntryFace();
}

void EditorLevelForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  if (!isShutdown) GameEntry::Event().UnsubscribeAll(this);
}

void EditorLevelForm::OnUpdate(float, float) {
  // Null means the entry face, where the key below must not bring up the editing buttons.
  if (!m_LevelPointsData) return;
  if (Input::WasKeyPressed("A")) editPlate->SetActive(!editPlate->IsActiveSelf());
  // Set anew on each update, so a layout changed through the shared map shows up without an event.
  titleText->SetText(
      fmt::format("地图 {} · {}", m_LevelPointsData->level, LayoutName(m_LevelPointsData->EmitterType)));
}

void EditorLevelForm::OnSetMapDrawer(const EditSetMapDrawerEventArgs& e) {
  // A builder of another kind gives null here, which leaves the editing buttons without effect.
  m_MapDrawer = dynamic_cast<EditorMapDrawer*>(e.MapDrawer.Get());
}

void EditorLevelForm::ShowEntryFace() {
  m_LevelPointsData = nullptr;
  preEditPlate->SetActive(true);
  editPlate->SetActive(false);
  // Offers the lowest free number: with maps 1, 2 and 4 on disk it stops at 3.
  int unused = 1;
  while (FileUtil::IsFileExist(MapPath(unused))) ++unused;
  createLevelInputField->SetNumber(unused);
}

std::optional<int> EditorLevelForm::ReadNumber(const MapNumberField& field) {
  // An empty field gives nothing without an error, while text such as "0" or "12a" is reported.
  if (!field.Number() && !field.GetText().empty()) ReportError("地图编号须为正整数：" + field.GetText());
  return field.Number();
}

void EditorLevelForm::OnLoadLevelButtonClick() {
  const std::optional<int> level = ReadNumber(*loadLevelInputField);
  if (!level) return;
  const std::string path = MapPath(*level);
  if (!FileUtil::IsFileExist(path)) return ReportError("关卡数据不存在：" + path);
  try {
    // ReadMap throws before PreEdit is entered, so after a bad file the entry face stays up and
    // the former state is untouched.
    PreEdit(*level, ReadMap(path));
  } catch (const std::exception& error) {
    ReportError(fmt::format("关卡数据读取失败：{} ({})", path, error.what()));
  }
}

void EditorLevelForm::OnCreateLevelButtonClick() {
  const std::optional<int> level = ReadNumber(*createLevelInputField);
  if (!level) return;
  if (FileUtil::IsFileExist(MapPath(*level))) return ReportError("关卡数据已经存在：" + MapPath(*level));
  // No file is made yet; the new map exists only in memory until it is saved.
  PreEdit(*level, std::make_shared<LevelPointsData>());
}

void EditorLevelForm::PreEdit(int level, std::shared_ptr<LevelPointsData> map) {
  // An empty or a copied file carries another number, and saving it would overwrite that map.
  map->level = level;
  m_LevelPointsData = std::move(map);
  preEditPlate->SetActive(false);
  editPlate->SetActive(true);
  // Clears what is left of an earlier message, such as a failed load.
  ShowMessage("", {});
  // Fired last, once the form holds the map and shows the editing face, so an answer that comes at
  // once finds it ready.
  GameEntry::Event().Fire(EditLevelEventArgs::Create(level, m_LevelPointsData));
}

void EditorLevelForm::CreatePath() {
  if (m_MapDrawer) m_MapDrawer->CreatNewPath();
}

void EditorLevelForm::Refresh() {
  if (m_MapDrawer) m_MapDrawer->Refresh();
}

void EditorLevelForm::OnClickCreateEmitterBtn() {
  // The builder goes along as the form's user data, which EmitterHelpForm reads when it opens.
  if (m_MapDrawer) GameEntry::UI().OpenUIForm<EmitterHelpForm>(m_MapDrawer);
}

void EditorLevelForm::OnClickSaveBtn() {
  if (!m_MapDrawer) return;
  // The builder saves first because the file is written from the map object that it shares with
  // this form.
  m_MapDrawer->Save();
  const std::string path = MapPath(m_LevelPointsData->level);
  try {
    FileUtil::CreateAndWriteAllBytes(path, *m_LevelPointsData);
  } catch (const std::exception& error) {
    // The form stays on the editing face with the map still in memory, so saving can be tried
    // again.
    return ReportError(fmt::format("关卡数据保存失败：{} ({})", path, error.what()));
  }
  const std::string message = "关卡数据保存成功：" + path;
  Log::Info(message);
  ShowMessage(message, {});
  // Leaves the saved map's number in the load field, ready for loading it again from the entry
  // face.
  loadLevelInputField->SetNumber(m_LevelPointsData->level);
}

void EditorLevelForm::OnClickExitBtn() {
  // Until the builder has answered, the map is still on its way to the field.
  if (!m_MapDrawer) return;
  // The battle is ended before ShowEntryFace drops this form's share of the map and looks for a
  // free number, which by then counts a newly saved map as taken.
  GameController::Ins()->DestroyGame();
  ShowEntryFace();
}

void EditorLevelForm::ReportError(const std::string& message) {
  Log::Error(message);
  ShowMessage(message, errorColor);
}

void EditorLevelForm::ShowMessage(const std::string& message, Color color) {
  messageText->SetText(message);
  messageText->SetColor(color);
  messagePlate->SetAlpha(message.empty() ? 0 : 1);
  // The old fade has to be stopped or it would take the new message with it: a message shown 3
  // seconds after another would start to fade after 1 second instead of 4. An empty message is
  // hidden at once by the alpha above.
  m_MessageFade.Kill();
  m_MessageFade = Tween::Fade(messagePlate.Get(), 0, kMessageFadeSeconds).SetDelay(kMessageSeconds);
}

}  // namespace orvane
