#pragma once

#include "config/rows/EconomyRows.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// One stage in the collection task's window: paid, in progress or locked.
class CollectTaskItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(const CollectTaskData& data);
  // Shows the stage as it stands in the record.
  void OnOpen();

 private:
  Handle<Text> levelText;
  Handle<SceneObject> lockObj;
  Handle<SceneObject> doneObj;
  Handle<SceneObject> progressObj;
  Handle<Text> progressText;
  Handle<Image> progressImage;
  Handle<Image> targetBallImage;
  Handle<Image> bgImage;
  Handle<Image> awardImage;
  Handle<Image> awardIconImage;
  Handle<Text> awardAmountText;
  Handle<SceneObject> minutesObj;
  const CollectTaskData* m_Data = nullptr;
};

}  // namespace orvane
