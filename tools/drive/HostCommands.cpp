// The commands that need no game.

#include <fmt/core.h>

#include "drive/Driver.h"
#include "host/content/Template.h"
#include "host/core/Clock.h"
#include "host/core/Time.h"
#include "host/engine/Screen.h"
#include "host/input/WindowEvents.h"
#include "host/ui/CanvasStack.h"
#include "host/ui/InputField.h"

namespace orvane {
namespace {

// Puts what `show` displays above canvases with a lower order.
constexpr int kPreviewOrder = 30000;

// The drawables of type T that can be seen on the canvases, from back to front.
template <class T>
std::vector<const T*> Visible() {
  std::vector<const T*> visible;
  for (const CanvasStack::Sheet* sheet : CanvasStack::Get().Collect()) {
    for (const auto& [drawable, state] : sheet->items) {
      const auto* match = dynamic_cast<const T*>(drawable);
      // Either alpha at zero hides the drawable.
      if (!match || state.tint.a * match->Alpha() <= 0) continue;
      // Only the centre counts: a label scrolled until its centre leaves the clip is left out,
      // even if part of it still shows. Without a clip, the safe area is the limit.
      if (state.clip.value_or(Screen::SafeArea()).Contains(Driver::CenterOf(match->Node())))
        visible.push_back(match);
    }
  }
  return visible;
}

// As `tap X Y` takes it.
std::string PlaceOf(const SceneObject& object) {
  // Turns Y around to count from the top: on a screen 1600 high, a centre at (360, 1400) gives
  // "360 200".
  const Vec2 center = Driver::CenterOf(object);
  return fmt::format("{:.0f} {:.0f}", center.x, Screen::Size().y - center.y);
}

// A name that starts with a digit, dot or minus is read as a coordinate.
const DriveCommand kTap("tap", [](Driver& driver, DriveArguments& arguments) {
  arguments.NextIsNumber() ? driver.Tap(arguments.Point()) : driver.Tap(driver.Find(arguments.Word()));
});

const DriveCommand kDrag("drag", [](Driver& driver, DriveArguments& arguments) {
  // Read in a statement of its own because the order in which a call's arguments are evaluated is
  // not fixed, and the two points could change places.
  const Vec2 from = arguments.Point();
  driver.Drag(from, arguments.Point());
});

const DriveCommand kType("type", [](Driver& driver, DriveArguments& arguments) {
  const Handle<InputField> field = driver.Find(arguments.Word()).GetInChildren<InputField>();
  if (!field) throw DriveError("the target is no input field");
  driver.Tap(field->Node());
  if (!field->HasFocus()) throw DriveError("the field did not take the keyboard");
  Engine& engine = driver.GetEngine();
  // size() counts bytes, so text with multi-byte characters gets more presses than it has
  // characters, never fewer. No frame runs until PressKey below, so the presses, the text and
  // Return are queued together in this order.
  for (size_t i = field->GetText().size(); i > 0; --i)
    engine.Post({.kind = InputEvent::Kind::Key, .text = "Backspace"});
  engine.Post({.kind = InputEvent::Kind::Text, .text = arguments.Rest()});
  driver.PressKey("Return");
});

const DriveCommand kKey("key", [](Driver& driver, DriveArguments& arguments) {
  const std::string typed = arguments.Word();
  std::optional<std::string> name = WindowEvents::KeyName(typed);
  if (!name) throw DriveError(fmt::format("'{}' is no key's name, such as A, Escape or F1", typed));
  driver.PressKey(std::move(*name));
});

const DriveCommand kRun("run", [](Driver& driver, DriveArguments& arguments) {
  driver.RunSeconds(arguments.Seconds());
});

// Takes hours, rounded to a whole second and passed on in milliseconds: 1.5 becomes 5400 s, then
// 5400000. A negative number is accepted.
const DriveCommand kClock("clock", [](Driver&, DriveArguments& arguments) {
  Clock::Get().Shift(std::llround(arguments.Number() * 3600.0) * 1000);
});

const DriveCommand kFocus("focus", [](Driver& driver, DriveArguments& arguments) {
  driver.GetEngine().SetFocus(arguments.Choice({"on", "off"}) == "on");
});

// A minimised window runs no frames, so `run` then lets no game time pass.
const DriveCommand kWindow("window", [](Driver& driver, DriveArguments& arguments) {
  driver.GetEngine().SetSuspended(arguments.Choice({"minimised", "restored"}) == "minimised");
});

const DriveCommand kPrint("print", [](Driver& driver, DriveArguments& arguments) {
  // An input field on the target gives its own text, yet some Text at or below the target is still
  // required.
  const SceneObject& target = driver.Find(arguments.Word());
  const auto* field = target.Get<InputField>();
  const auto* label = target.GetInChildren<Text>();
  if (!label) throw DriveError("the target has no text");
  driver.Print("text: " + (field ? field->GetText() : label->GetText()));
});

// Goes from back to front, so a label printed later lies over the earlier ones.
const DriveCommand kTexts("texts", [](Driver& driver, DriveArguments&) {
  for (const Text* label : Visible<Text>()) {
    if (label->GetText().empty()) continue;
    driver.Print(fmt::format("label {}: {}", PlaceOf(label->Node()), label->GetText()));
  }
});

// Unlike `tap`, this does not refuse a target that is hidden or off the screen.
const DriveCommand kWhere("where", [](Driver& driver, DriveArguments& arguments) {
  driver.Print("at: " + PlaceOf(driver.Find(arguments.Word())));
});

const DriveCommand kShot("shot", [](Driver& driver, DriveArguments& arguments) {
  // Rest rather than Word, so that the path may contain blanks.
  driver.GetEngine().Screenshot().SavePng(arguments.Rest());
});

const DriveCommand kShow("show", [](Driver& driver, DriveArguments& arguments) {
  const auto shown = Content::LoadNow<Template>(arguments.Word());
  SceneObject* object = shown->Instantiate();
  // A rect without a screen canvas of its own is put on a new one. If it carries a plain Canvas,
  // that needs the high order as well. Anything else stays where Instantiate put it.
  if (object->GetRect() && !object->Get<ScreenCanvas>()) {
    auto* canvas = SceneObject::Create("Preview")->Add<ScreenCanvas>();
    canvas->SetSortingOrder(kPreviewOrder);
    object->SetParent(&canvas->Node());
    if (auto* own = object->Get<Canvas>()) own->SetSortingOrder(kPreviewOrder);
  }
  // Lets errors that the new object causes in its first frame surface in this command.
  driver.RunFrames(1);
});

// Half of its taps go to something that takes taps, or it would rarely get anywhere.
const DriveCommand kMonkey("monkey", [](Driver& driver, DriveArguments& arguments) {
  RandomStream& dice = driver.Dice();
  const auto anywhere = [&dice] { return Vec2{dice.Value(), dice.Value()} * Screen::Size(); };
  // Measured in real time, unlike `run`, so the number of moves depends on the speed of the
  // machine.
  for (const double end = Time::RealNow() + arguments.Seconds(); Time::RealNow() < end;) {
    std::vector<const Graphic*> controls = Visible<Graphic>();
    std::erase_if(controls, [](const Graphic* graphic) { return !graphic->Node().Get<Control>(); });
    // Below 0.5 taps a control, from there to 0.85 taps anywhere, and the rest drags: 50, 35 and
    // 15 percent. With no control in sight, the first share also taps anywhere.
    const float choice = dice.Value();
    const Vec2 point = anywhere();
    if (choice < 0.5f && !controls.empty()) {
      // The number drawn is an index, so this relies on Range leaving out its upper bound.
      driver.Tap(Driver::CenterOf(controls[dice.Range(0, static_cast<int>(controls.size()))]->Node()));
    } else {
      choice < 0.85f ? driver.Tap(point) : driver.Drag(point, anywhere(), 10);
    }
    driver.RunFrames(dice.Range(0, 20));
  }
});

}  // namespace
}  // namespace orvane
