/*
 * Holds the tutorials that point at a place on the field. OnInit wires the buttons, and OnOpen
 * turns the world position it is given into a marker and a hole. The shooting and ball-changing
 * forms answer a tap by closing and firing an event that asks for the action, while the hourglass
 * form just closes.
 */
#include "battleui/guide/FieldGuideForms.h"

#include "framework/events/GameEvents.h"

namespace orvane {
namespace {

constexpr float kTapHoleRadius = 80;
constexpr float kHourglassHoleRadius = 40;

}  // namespace

ORVANE_COMPONENT(ShootGuideForm);
// Adds nothing to ShootGuideForm, but needs its own registration as a separate component type.
ORVANE_COMPONENT(BombGuideForm);
ORVANE_COMPONENT(ChangeBallGuideForm);
ORVANE_COMPONENT(HourGlassGuideForm);

void ShootGuideForm::DeclareFields(Fields& fields) {
  CircleGuideForm::DeclareFields(fields);
  fields.Required("completeBtn", completeBtn);
}

void ShootGuideForm::OnInit(const UserData& userData) {
  CircleGuideForm::OnInit(userData);
  completeBtn->onClick.Add(this, &ShootGuideForm::OnClickCompleteBtn);
}

void ShootGuideForm::OnOpen(const UserData& userData) {
  CircleGuideForm::OnOpen(userData);
  // The button itself is the marker, so the place to tap moves to wherever the hole is.
  PointAt(userData.As<Vec3>(), completeBtn->Node(), kTapHoleRadius);
}

void ShootGuideForm::OnClickCompleteBtn() {
  Close();
  GameEntry::Event().Fire(EmitterShootEventArgs::Create());
}

void ChangeBallGuideForm::DeclareFields(Fields& fields) {
  CircleGuideForm::DeclareFields(fields);
  fields.Required("flagTransform", flagTransform);
  fields.Required("emitterChangeBallBtn", emitterChangeBallBtn);
}

void ChangeBallGuideForm::OnInit(const UserData& userData) {
  CircleGuideForm::OnInit(userData);
  emitterChangeBallBtn->onClick.Add(this, &ChangeBallGuideForm::OnClickChangeBallBtn);
}

void ChangeBallGuideForm::OnOpen(const UserData& userData) {
  CircleGuideForm::OnOpen(userData);
  // Here the marker is a separate object; the button is not moved by this code.
  PointAt(userData.As<Vec3>(), *flagTransform, kTapHoleRadius);
}

void ChangeBallGuideForm::OnClickChangeBallBtn() {
  GameEntry::Event().Fire(EmitterChangeBallEventArgs::Create());
  Close();
}

void HourGlassGuideForm::DeclareFields(Fields& fields) {
  CircleGuideForm::DeclareFields(fields);
  fields.Required("flagTransform", flagTransform);
  fields.Required("closeBtn", closeBtn);
}

void HourGlassGuideForm::OnInit(const UserData& userData) {
  CircleGuideForm::OnInit(userData);
  closeBtn->onClick.Add(this, [this] {
    // The flag is set when the hole has settled, so taps during the half second of narrowing do
    // nothing.
    if (m_IsAnimComplete) Close();
  });
}

void HourGlassGuideForm::OnOpen(const UserData& userData) {
  CircleGuideForm::OnOpen(userData);
  // Still true from an earlier showing, so it must be reset before the new hole starts to close.
  m_IsAnimComplete = false;
  PointAt(userData.As<Vec3>(), *flagTransform, kHourglassHoleRadius);
}

}  // namespace orvane
