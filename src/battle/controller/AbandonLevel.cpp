#include "battle/controller/AbandonLevel.h"

#include "battle/UserPropData.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/feedback/UIExtend.h"
#include "framework/log/Log.h"
#include "host/content/update/PackageService.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalEnergyData.h"

namespace orvane {

class ProcedureLobby;

namespace {

void RefundStart() {
  using Data = UserDataManager::Data;
  const UserPropData paid = std::exchange(UserPropData::Get(), {});
  if (paid.IsNeedAddEnergy) {
    auto& energy = UserDataManager::LocalData<LocalEnergyData>();
    energy.SetEnergyCount(energy.EnergyCount() + 1);
  }

  const PlayerGuide* guide =
      GlobalDataTable::Tables()->TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, Data::UserCurLevel());
  const auto refund = [guide](bool wasUsed, PropType prop) {
    const bool wasFree = guide && guide->FreeOutGamePropType == prop;
    if (wasUsed && !wasFree) Data::SetPropCountByType(prop, Data::GetPropCountByType(prop) + 1);
  };
  refund(paid.IsUseBomb, PropType::Bomb);
  refund(paid.IsUseLineOfSight, PropType::LineOfSight);
  refund(paid.IsUseHourglass, PropType::HourGlass);
}

}  // namespace

Task<> AbandonLevel(std::string reason) {
  Log::Error("Level {} cannot be built: {}", UserDataManager::Data::UserCurLevel() + 1, reason);
  // An update that the level cannot be built from is left as if its proof had failed. Its tables and
  // pictures are in use all over the running game, so the package it falls back on comes at the next start.
  ContentPackage* package = PackageService::DefaultPackage();
  const bool isUpdateLeft = package && package->RefuseVersionInUse(reason);
  RefundStart();
  GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(TypeName<ProcedureLobby>()));
  // The change closes every form, so the tip comes after it.
  co_await Seconds(0.2f);
  UIExtend::ShowTips(isUpdateLeft ? "关卡加载失败，体力和道具已退还。请重新启动游戏，即可继续闯关"
                                  : "关卡加载失败，体力和道具已退还");
}

}  // namespace orvane
