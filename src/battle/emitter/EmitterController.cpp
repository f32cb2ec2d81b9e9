/*
 * Reads touches and acts on the emitter. A press aims and shows the line, a drag keeps aiming, and
 * the release decides what the touch meant: swap the balls, change the spot or shoot. Two events
 * trigger a shot or a swap without a touch on this area. Each path first checks HasEmitter, and
 * the emitter itself may still refuse the shot or swap.
 */
#include "battle/emitter/EmitterController.h"

#include "battle/BattleLayers.h"
#include "battle/controller/GameController.h"
#include "battle/emitter/Emitter.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "host/core/Console.h"
#include "host/draw/Camera.h"
#include "host/engine/Application.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"

namespace orvane {
namespace {

// Distances from the centre within which a release counts as a hit, even when the collider itself
// was missed.
constexpr float kEmitterReach = 0.55f;
constexpr float kSpotReach = 0.45f;

Vec3 PointerOnField() { return Camera::Main().ScreenToField(Input::PointerPosition()); }

// Takes the first collider only, or null when the point is empty; IsOnEmitterOrSpot looks through
// all of them.
SceneObject* ObjectAt(Vec3 point) {
  const std::vector<Collider*> colliders = Physics::OverlapPoint(point);
  return colliders.empty() ? nullptr : &colliders.front()->Node();
}

bool IsOnEmitterOrSpot(Vec3 point) {
  return std::ranges::any_of(Physics::OverlapPoint(point), [](const Collider* collider) {
    const Layer layer = collider->Node().GetLayer();
    return layer == BattleLayers::kEmitter || layer == BattleLayers::kEmitterPosChanger;
  });
}

std::string Text(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

// The action number tells which branch of OnPointerUp ran: 1 shoots, 2 swaps the balls, 3 changes
// the spot.
void LogRelease(Vec3 point, const SceneObject* touched, const Emitter& emitter, const EmitterPosChanger* spot,
                int action) {
  if (!Application::IsDevelopment()) return;
  const auto logDistance = [point](std::string_view what, Vec3 position) {
    Console::Info(fmt::format("{}位置:{},点击位置{},距离{}", what, Text(position), Text(point),
                              glm::distance(position, point)));
  };
  const std::string name = touched ? touched->Name() : "";
  Console::Info(fmt::format("检测点：{} | 碰撞体：{}", Text(point), name));
  if (touched) Console::Info("碰撞体图层: " + touched->GetLayer().Name());
  logDistance("发射器", emitter.Node().Position());
  if (spot) logDistance("交换台", spot->Node().Position());
  Console::Info(fmt::format("EmitterController: OnPointerUp{}: {}", action, name));
}

}  // namespace

ORVANE_COMPONENT(EmitterController);

void EmitterController::Init(Emitter* emitter) { m_Emitter = emitter; }

// False before Init and also while the emitter is hidden, so touches then do nothing.
bool EmitterController::HasEmitter() const { return m_Emitter && m_Emitter->IsActiveAndEnabled(); }

void EmitterController::OnEnable() {
  if (!GameEntry::IsInitialized()) return;
  GameEntry::Event().Subscribe<EmitterShootEventArgs>(this, &EmitterController::OnEmitterShoot);
  GameEntry::Event().Subscribe<EmitterChangeBallEventArgs>(this, &EmitterController::OnEmitterChangeBall);
}

void EmitterController::OnDisable() {
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

// A press on a ball aims as well, since that is where a player aims.
void EmitterController::OnPointerDown(const PointerEvent&) {
  // Such a press is likely a tap to swap or to move, so the aim stays and no line appears. A drag
  // that starts there still turns the emitter.
  if (!HasEmitter() || IsOnEmitterOrSpot(PointerOnField())) return;
  m_Emitter->Refresh(PointerOnField());
  m_Emitter->SetLineOfSightOn(true);
}

void EmitterController::OnDrag(const PointerEvent&) {
  if (HasEmitter()) m_Emitter->Refresh(PointerOnField());
}

void EmitterController::OnPointerUp(const PointerEvent&) {
  if (!HasEmitter()) return;
  // Comes before the branches, so the line goes off whatever the release turns out to mean.
  m_Emitter->SetLineOfSightOn(false);

  const Vec3 point = PointerOnField();
  const SceneObject* touched = ObjectAt(point);
  const Layer layer = touched ? touched->GetLayer() : Layer();
  const bool isOnSpot = layer == BattleLayers::kEmitterPosChanger;
  // A spot under the finger wins; otherwise the controller's spot is tried by distance below. It
  // may be null, which the second branch checks.
  EmitterPosChanger* spot =
      isOnSpot ? touched->Get<EmitterPosChanger>() : GameController::Ins()->GetEmitterPosChanger();

  // The emitter is tested first: a release 0.5 from it and 0.3 from a spot swaps the balls and
  // doesn't move the emitter.
  if (layer == BattleLayers::kEmitter ||
      glm::distance(m_Emitter->Node().Position(), point) <= kEmitterReach) {
    LogRelease(point, touched, *m_Emitter, spot, 2);
    m_Emitter->ExchangeBall();
  } else if (spot && (isOnSpot || glm::distance(spot->Node().Position(), point) <= kSpotReach)) {
    // Logged before the click, which moves the emitter and would change the distance that was
    // compared.
    LogRelease(point, touched, *m_Emitter, spot, 3);
    spot->OnClick();
  } else {
    LogRelease(point, touched, *m_Emitter, spot, 1);
    m_Emitter->Shoot(point);
  }
}

void EmitterController::OnEmitterShoot() {
  // The event brings no target, so the shot goes to where the pointer is now.
  if (HasEmitter()) m_Emitter->Shoot(PointerOnField());
}

void EmitterController::OnEmitterChangeBall() {
  if (HasEmitter()) m_Emitter->ExchangeBall();
}

}  // namespace orvane
