/*
 * Applies the declared fields as engine settings, then drives the framework from the host's
 * callbacks. Each frame it ticks GameCoreEntry and afterwards shows pending save notices as tips.
 * Quitting and destruction both lead to GameCoreEntry::Shutdown; a second call finds an empty
 * component list and only clears the reference pools again.
 */
#include "framework/core/BaseComponent.h"

#include "framework/GameEntry.h"
#include "framework/core/GameCoreEntry.h"
#include "framework/feedback/UIExtend.h"
#include "host/core/Time.h"
#include "host/device/SaveFolder.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

constexpr const char* kCannotSave = "存档无法写入，进度暂未保存";

std::string TextOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::Restored: return "存档已损坏，已恢复上次的进度";
    case SaveNotice::Lost: return "存档已损坏，相关进度已重置";
    case SaveNotice::CannotOpen: return "存档无法打开，请检查文件权限";
  }
  return {};
}

}  // namespace

ORVANE_COMPONENT(BaseComponent);

void BaseComponent::DeclareFields(Fields& fields) {
  fields.Optional("editorResourceMode", m_EditorResourceMode);
  fields.Optional("frameRate", m_FrameRate);
  fields.Optional("gameSpeed", m_GameSpeed);
  fields.Optional("runInBackground", m_RunInBackground);
  fields.Optional("neverSleep", m_NeverSleep);
}

void BaseComponent::OnCreate() {
  GameCoreComponent::OnCreate();
  // Registration refuses a second component of this class, so the lookup then returns the first
  // one. The duplicate disables itself before it changes any setting, and OnDestroy relies on that
  // to leave the running framework alone.
  if (GameCoreEntry::GetComponent<BaseComponent>() != this) return SetEnabled(false);
  Log::SetConsoleAttached(true);
  if (Application::IsEditor() && m_EditorResourceMode)
    Log::Info("During this run, Game Core will use editor resource files, which you should validate first.");
  Application::SetTargetFrameRate(m_FrameRate);
  Application::SetRunsInBackground(m_RunInBackground);
  Application::SetNeverSleeps(m_NeverSleep);
  Time::SetScale(m_GameSpeed);
}

void BaseComponent::OnFrame() {
  GameCoreEntry::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
  // The game plays on from memory and saves once it can; the player hears of it once.
  if (!GameEntry::IsInitialized()) return;
  if (SaveFolder::TakeFailureNotice()) UIExtend::ShowTips(kCannotSave);
  for (const SaveNotice notice : SaveFolder::TakeNotices()) UIExtend::ShowTips(TextOf(notice));
}

void BaseComponent::OnLowMemory() {
  Log::Info("Low memory reported...");
  // Looked up in GameCoreEntry, since the GameEntry accessors throw until InitComponents has run;
  // a missing component is skipped.
  if (auto* ui = GameCoreEntry::GetComponent<UIComponent>()) ui->Manager().InstancePool().ReleaseAllUnused();
  if (auto* resource = GameCoreEntry::GetComponent<ResourceComponent>()) resource->ForceUnloadUnusedAssets();
}

// Procedures and forms take their leave here, while the rest of the scene still exists.
void BaseComponent::OnQuit() { GameCoreEntry::Shutdown(); }

void BaseComponent::OnDestroy() {
  if (!IsEnabled()) return;
  GameCoreEntry::Shutdown();
  Log::SetConsoleAttached(false);
}

}  // namespace orvane
