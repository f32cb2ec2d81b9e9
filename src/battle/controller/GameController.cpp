/*
 * Runs a level from build to teardown. OnShow starts ShowLevel, which resets the counters, builds
 * map, tracks, ball supply and emitter in that order, zooms in and hands over to StartGame. That
 * shows the opening forms, rolls the first balls in, runs the tutorials and then starts the
 * feeding. Meanwhile OnFrame updates the state and its timers, and OnPhysicsStep moves the chains;
 * both idle while the state is None. TearDown undoes the build, and a restart goes through it
 * before ShowLevel runs again.
 */
#include "battle/controller/GameController.h"

#include "battle/BattleLayers.h"
#include "battle/BattlePools.h"
#include "battle/controller/AbandonLevel.h"
#include "battle/controller/LevelParts.h"
#include "battle/controller/VaryBallGenerator.h"
#include "battle/editor/EditorMapDrawer.h"
#include "battle/emitter/Emitter.h"
#include "battle/track/MapDrawer.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/screen/ScreenAUtil.h"
#include "framework/sound/SoundExtension.h"
#include "framework/ui/UIComponent.h"
#include "host/core/PerRun.h"
#include "host/core/Time.h"
#include "host/draw/Camera.h"
#include "host/draw/SpriteRenderer.h"
#include "host/physics/Physics.h"
#include "platform/analytics/KestoTools.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalCollectTaskData.h"

namespace orvane {

// The forms serve only as template arguments here, so declarations are enough.
class BattleForm;
class BattleLoadingForm;
class BombGuideForm;
class ChangeBallGuideForm;
class GuideForm;
class HourGlassGuideForm;
class LevelTargetForm;
class PlayerGuideForm;
class ShootGuideForm;

namespace {

constexpr float kZoomSeconds = 0.7f;

PerRun<Handle<GameController>> g_Instance;

template <class... Forms>
bool AreClosed() {
  // True only when none of the forms is open; one open form makes the whole test false.
  return (!GameEntry::UI().IsFormOpen<Forms>() && ...);
}

template <class Form>
void CloseIfOpen() {
  if (!AreClosed<Form>()) GameEntry::UI().CloseUIForm<Form>();
}

// The background is only as large as the screen, so it grows with the view.
void ZoomIn(SceneObject& background) {
  const auto setView = [&background](float degrees) {
    Camera::Main().SetFieldOfView(degrees);
    // The visible height grows with the tangent of half the angle. Were the rest view 60 degrees,
    // a start at 80 would give 0.839 / 0.577, a scale of about 1.45; at the rest view it is 1.
    background.SetLocalScale(std::tan(Radians(degrees / 2)) /
                             std::tan(Radians(Camera::kRestFieldOfView / 2)));
  };
  const float start = ScreenAUtil::IsPad() ? 70 : 80;
  // Puts the wide view in place at once, before the tween takes over.
  setView(start);
  Tween::Value(&background, start, Camera::kRestFieldOfView, kZoomSeconds, setView);
}

GuideType PropTutorialOf(PropType freeProp) {
  switch (freeProp) {
    case PropType::Ice: return GuideType::Ice;
    case PropType::Meteorite: return GuideType::Meteorite;
    case PropType::Laser: return GuideType::Laser;
    // None tells OpenTutorial to go by the guide's type instead.
    default: return GuideType::None;
  }
}

bool PausesTheOpening(const PlayerGuide& guide) {
  using enum PlayerGuideType;
  const PlayerGuideType type = guide.GuideType;
  return guide.UnLimitPropType != PropType::None || type == ChangeBall || type == PropHourGlass ||
         type == PropBomb || type == Shoot;
}

// Counted from the front; the last ball stands in when the chain is shorter.
Vec3 PositionOfBall(const BallChain& chain, int index) {
  const BallBase* ball = chain.Front();
  for (; ball && ball->Behind() && index > 0; --index) ball = ball->Behind();
  // Index 9 in a chain of five gives the fifth ball, and an empty chain the zero vector.
  return ball ? ball->Node().Position() : Vec3();
}

}  // namespace

ORVANE_COMPONENT(GameController);

GameController* GameController::Ins() { return *g_Instance; }

// For callers that cannot do without a level; Ins gives null instead.
GameController& GameController::Running() {
  if (!*g_Instance) throw GameCoreException("there is no level, so this screen cannot open");
  return **g_Instance;
}

GameController::GameController() = default;
GameController::~GameController() = default;

void GameController::DeclareFields(Fields& fields) {
  fields.Required("areaPoints", areaPoints);
  fields.Required("meteoritePos", meteoritePos);
  fields.Required("bgSpriteRenderer", bgSpriteRenderer);
}

Emitter* GameController::GetEmitter() const { return m_MapDrawer ? m_MapDrawer->GetEmitter() : nullptr; }

EmitterPosChanger* GameController::GetEmitterPosChanger() const {
  return m_MapDrawer ? m_MapDrawer->GetAnotherEmitter() : nullptr;
}

// Swings between 1 and a half.
float GameController::VariableEffectScaleCoefficient() const {
  constexpr double kSpeed = 0.6;
  // The phase runs from 0 to 1 in about 1.67 seconds. Phase 0 gives 1, 0.25 gives 0.75 and 0.5
  // gives 0.5, after which the value climbs again.
  return static_cast<float>(0.5 + std::abs(std::fmod(Time::Now() * kSpeed, 1) - 0.5));
}

// Needs a level: `levelsData` is null in the editor. The result is null when the level has no
// guide.
const PlayerGuide* GameController::Guide() const {
  return GlobalDataTable::Tables()->TbPlayerGuide->FindFirst(&PlayerGuide::LevelId, levelsData->Id);
}

void GameController::OnInit(const UserData&) {
  *g_Instance = this;
  Physics::LetMeet(BattleLayers::kShootBall, BattleLayers::kBall);
  Physics::LetMeet(BattleLayers::kHourglass, BattleLayers::kBall);
}

void GameController::OnShow(const UserData& info) {
  m_BattleLevelData = info.As<BattleLevelData>();
  ShowLevel();
}

Task<> GameController::ShowLevel() {
  ResetLevel();
  // A reused controller is still inactive here.
  co_await NextFrame();
  // The editor gets a map and an emitter only: no tracks, no goals and no StartGame, so the state
  // stays None.
  if (!levelsData) co_return co_await BuildEditorLevel();
  StartCollectTaskPeriod();

  KestoTools::Ins()->UMReport("stageresult", "start",
                              std::to_string(UserDataManager::Data::UserCurLevel() + 1));
  try {
    co_await BuildLevel();
  } catch (const std::exception& error) {
    // The build may have stopped halfway, so what it made is torn down first. C++ allows no
    // `co_await` in a handler, so AbandonLevel is started without being waited for.
    DestroyGame();
    AbandonLevel(error.what());
    co_return;
  }
  CloseIfOpen<BattleLoadingForm>();
  ZoomIn(bgSpriteRenderer->Node());
  co_await Seconds(kZoomSeconds);
  StartGame();
}

// A battle's balls count for the period in which it starts. One started again after a loss may start after
// the period has ended, and nothing in the lobby has started the next; a stage waiting to be paid keeps its
// period until the lobby pays it.
void GameController::StartCollectTaskPeriod() {
  auto& task = UserDataManager::LocalData<LocalCollectTaskData>();
  // With 12 of 20 collected, or with the task done, the expiry check runs; with 20 of 20 and not
  // yet done it is skipped.
  if (task.IsDone() || task.CurCollectCount() < task.MaxCount()) task.HandleCollectTaskExpired();
}

void GameController::ResetLevel() {
  // Taken from the stored data, so a restart plays the same level.
  levelsData = m_BattleLevelData.LevelsData;
  remainSteps = ReviveTimes = CollectTaskBallCount = 0;
  remianAimBallDic.Clear();
  BattleFormTaskIsOk = isFinalDeceleration = m_IsTargetBallEnough = false;
  isHourGlassGuideOn = true;
}

// An exception from any step ends up in ShowLevel, which gives the level up.
Task<> GameController::BuildLevel() {
  const LevelsData& level = *levelsData;
  bgSpriteRenderer->SetSprite(co_await Content::Load<Sprite>(LevelParts::BackgroundAddress(level)));
  const AssetRef<StripStyle> style = co_await Content::Load<StripStyle>(level.LevelStyle);

  LevelParts::CheckGoals(level);
  remainSteps = level.Steps.value_or(0);
  if (level.LevelType == LevelType::ClearSpecificFixed) {
    for (const auto& [type, amount] : level.ClearBalls) remianAimBallDic.Add(type, amount);
  }

  m_MapDrawer =
      std::make_unique<MapDrawer>(m_BattleLevelData.LevelPointsData, style, Node(), level.LevelType);
  m_MapDrawer->DrawMap();
  // Later code takes the first track without asking, as OpenTutorial does.
  if (m_MapDrawer->Paths().empty()) throw std::invalid_argument("the map has no track");
  // The first path of each entry carries the chain. The order matters, since a track's index
  // selects its balls.
  for (const auto& paths : m_MapDrawer->Paths()) m_Board.AddTrack(*paths.front(), level);
  // Reads the queues of the tracks, so they have to be added before.
  m_Supply.Load(level);
  co_await m_MapDrawer->DrawEmitter();
  if (!GetEmitter()) throw std::invalid_argument("the map has no emitter");
}

Task<> GameController::BuildEditorLevel() {
  const AssetRef<StripStyle> style = co_await Content::Load<StripStyle>("Grass");
  m_MapDrawer = std::make_unique<EditorMapDrawer>(m_BattleLevelData.LevelPointsData, style, Node());
  m_MapDrawer->DrawMap();
  co_await m_MapDrawer->DrawEmitter();
  GameEntry::Event().Fire(EditSetMapDrawerEventArgs::Create(m_MapDrawer.get()));
}

Task<> GameController::StartGame() {
  UIComponent& ui = GameEntry::UI();
  ui.PushFormToStack<LevelTargetForm>(UIGroup::Main);
  // A shooting guide has no form at this point; RunOpeningTutorials opens it once there are balls
  // to point at.
  if (const PlayerGuide* guide = Guide(); guide && guide->GuideType != PlayerGuideType::Shoot) {
    ui.PushFormToStack<PlayerGuideForm>(UIGroup::Main, guide->GuideType);
  }
  ui.PushFormToStack<BattleForm>(UIGroup::Base, GetEmitter());
  ui.StartPopFirstStackForm();
  co_await Until(AreClosed<LevelTargetForm, PlayerGuideForm>);

  SoundExtension::PlaySound(SoundType::Appear_ball);
  m_State.Set(GameState::InitBallEnter);
  co_await m_Board.OnEveryTrack(&GamePathManager::BallInitBallEnter);
  co_await RunOpeningTutorials();

  // The level may have been decided while the balls rolled in or a tutorial was open, and that
  // result must stand.
  SetUnlessDecided(GameState::Normal);
  // LoadBalls loops without end, so waiting for it would keep the lines below from running.
  m_Board.OnEveryTrack(&GamePathManager::LoadBalls);
  CreateVaryBall(this);
  if (levelsData->LevelType == LevelType::TimePersist) RunLevelClock();
}

Task<> GameController::RunOpeningTutorials() {
  // Nothing may open over the pause form.
  co_await Until([this] { return State() != GameState::Pause; });
  if (const AimGuide* hint =
          GlobalDataTable::Tables()->TbAimGuide->FindFirst(&AimGuide::LevelId, levelsData->Id)) {
    SetUnlessDecided(GameState::Pause);
    GameEntry::Event().Fire(GameGuideEventArgs::Create(hint));
    // ResetLevel clears the flag, so each start of the level waits for it anew.
    co_await Until([this] { return BattleFormTaskIsOk; });
  }

  const PlayerGuide* guide = Guide();
  if (!guide || !PausesTheOpening(*guide) || IsDecided(State())) co_return;
  m_State.Set(GameState::Pause);
  OpenTutorial(*guide);
  // Gives the form time to open; otherwise the next wait could find none open and end at once.
  co_await Seconds(0.5f);
  co_await Until(
      AreClosed<GuideForm, ChangeBallGuideForm, HourGlassGuideForm, BombGuideForm, ShootGuideForm>);
}

void GameController::OpenTutorial(const PlayerGuide& guide) const {
  UIComponent& ui = GameEntry::UI();
  const BallChain& chain = m_Board.Tracks().front()->allBalls;
  // A prop tutorial goes before the guide's type when both are set.
  if (const GuideType prop = PropTutorialOf(guide.UnLimitPropType); prop != GuideType::None) {
    GameEntry::Event().Fire(GuideEventArgs::Create(prop));
  } else if (guide.GuideType == PlayerGuideType::Shoot) {
    // Counting starts at 0, so this points at the tenth ball, and the bomb guide at the fourth.
    ui.OpenUIForm<ShootGuideForm>(PositionOfBall(chain, 9), UIGroup::TopMost);
  } else if (guide.GuideType == PlayerGuideType::PropBomb) {
    ui.OpenUIForm<BombGuideForm>(PositionOfBall(chain, 3), UIGroup::TopMost);
  } else if (guide.GuideType == PlayerGuideType::ChangeBall) {
    ui.OpenUIForm<ChangeBallGuideForm>(GetEmitter()->Node().Position(), UIGroup::TopMost);
  }
}

Task<> GameController::RunLevelClock() {
  // Only frames in play add up, so a pause stops the clock. A level without a time passes at once.
  for (float elapsed = 0; elapsed < levelsData->PersistTime.value_or(0);) {
    co_await NextFrame();
    if (!IsPlaying(State())) continue;
    elapsed += Time::DeltaTime();
    GameEntry::Event().Fire(GameTimerEventArgs::Create(elapsed));
  }
  Pass();
}

void GameController::SetUnlessDecided(GameState state) {
  if (!IsDecided(State())) m_State.Set(state);
}

void GameController::SetNormal() {
  // With a timer still running, the next frame of play would bring its effect's state back.
  m_State.timers = {};
  SetUnlessDecided(GameState::Normal);
}

void GameController::OnFrame() {
  if (State() == GameState::None) return;
  // Comes before the tracks, so that they update under this frame's state.
  m_State.OnStateUpdate(Time::DeltaTime());
  for (const auto& track : m_Board.Tracks()) track->Update();
}

void GameController::OnPhysicsStep() {
  if (State() == GameState::None) return;
  // Judged before the tracks move, from where the last step left them. One chain near its end sets
  // it for the whole board.
  isFinalDeceleration = m_Board.IsNearEnd();
  for (const auto& track : m_Board.Tracks()) track->FixedUpdate();
}

void GameController::ReStartGame() {
  // Has to come before ShowLevel, or it would clear what the new build puts in place.
  TearDown();
  GameEntry::UI().OpenUIForm<BattleLoadingForm>({}, UIGroup::TopMost);
  ShowLevel();
}

void GameController::DestroyGame() {
  // A second call finds neither a map nor an active controller and does nothing. A build that
  // failed before it had a map still passes, as the controller is active.
  if (!m_MapDrawer && !IsActiveAndEnabled()) return;
  TearDown();
  Hide();
}

void GameController::TearDown() {
  // Tasks go first, since they work with the board and the map released below.
  CancelTasks();
  m_State = {};
  m_GoalFlights.clear();
  // Comes while the tracks still exist; clearing the board destroys them and their chains.
  if (levelsData) BattlePools::ReturnAll();
  m_Board.Clear();
  m_Supply.Clear();
  // The member is null before Destroy runs, so GetEmitter already gives null during it.
  if (m_MapDrawer) std::exchange(m_MapDrawer, nullptr)->Destroy();
  CloseIfOpen<BattleForm>();
}

}  // namespace orvane
