#pragma once

#include "host/content/Template.h"
#include "lobby/collect/CollectTaskItem.h"
#include "lobby/widgets/ClosableForm.h"
#include "lobby/widgets/InfoPlate.h"

namespace orvane {

// The collection task's window: every stage, the time left and an explanation.
class CollectTaskForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  Routine ScrollToCurrentStage();

  Handle<Button> infoBtn;
  Handle<SceneObject> viewContent;
  Handle<Text> remainTimeText;
  Handle<InfoPlate> infoPlate;
  AssetRef<Template> itemTemplate;
  std::vector<Handle<CollectTaskItem>> m_CollectTaskItems;
};

}  // namespace orvane
