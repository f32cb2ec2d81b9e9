/*
 * Turns a track's spline pieces into drawn strips and into thinned waypoint paths for the balls.
 * Init supplies the pieces and the style and has to run before DrawPathGame, which checks the
 * pieces, adds a strip for each, places the markers and then samples the strips' points into
 * paths. Check takes the same steps on bare points, with no strip or marker. Both end in
 * BallPathsOf, which decides where one run of pieces stops and the next begins.
 */
#include "battle/track/PathManager.h"

#include "battle/UserPropData.h"
#include "battle/props/HourglassMono.h"
#include "battle/track/TrackMarkers.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "host/content/Template.h"

namespace orvane {
namespace {

// Each piece covers the ones before it and their balls, which is how a track crosses itself.
constexpr int kLayersPerStrip = 100;
constexpr int kSplineDetail = 16;
constexpr int kSamplesPerSpan = 120;
constexpr float kWaypointSpacing = 0.45f;

// Serves positions and tangents alike, so a tangent of length 1000 or more is refused just as a
// far point is.
Vec3 Checked(const std::shared_ptr<SplinePoint::Vector3>& stored) {
  constexpr float kFarthest = 1000;
  // The negated less-than also refuses NaN, for which each comparison is false; a plain >= would
  // let it through.
  if (!stored || !(glm::length(stored->ToVector3()) < kFarthest))
    throw std::invalid_argument("a track has a broken point");
  return stored->ToVector3();
}

// Tangents are offsets from their own point, so they are added to it to give the curve's control
// points. A piece of one point has no span and adds no samples.
void AppendSamples(const std::vector<StripPoint>& points, int layer,
                   std::vector<BallPath::Waypoint>& samples) {
  for (size_t span = 1; span < points.size(); ++span) {
    const StripPoint& from = points[span - 1];
    const StripPoint& to = points[span];
    // Both ends are included, so a span gives 121 samples and the point between two spans comes
    // twice. The repeat adds no distance, and FilterBezierPoints drops it unless it is the very
    // last sample.
    for (int i = 0; i <= kSamplesPerSpan; ++i) {
      samples.push_back(
          {CubicBezier(from.position, from.position + from.rightTangent, to.position + to.leftTangent,
                       to.position, static_cast<float>(i) / kSamplesPerSpan),
           layer});
    }
  }
}

// Thins the samples to an even spacing, keeping both ends.
std::vector<BallPath::Waypoint> FilterBezierPoints(const std::vector<BallPath::Waypoint>& samples) {
  std::vector<BallPath::Waypoint> kept;
  float travelled = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Measures along the samples since the last one kept, not straight from it. With samples 0.2
    // apart, those at 0.2 and 0.4 are skipped and the one at 0.6 is kept, then the count restarts.
    // The last sample is kept however short its gap, so the path reaches the end of the run.
    if (i > 0) travelled += glm::distance(samples[i - 1].position, samples[i].position);
    if (i > 0 && travelled < kWaypointSpacing && i + 1 < samples.size()) continue;
    kept.push_back(samples[i]);
    travelled = 0;
  }
  return kept;
}

// The test for an empty path comes first because front() needs an element. Only the first piece
// must have two points; later ones need at least one, which BallPathsOf relies on when it takes
// their front and back.
void CheckPieces(const PathData& path) {
  if (path.Path.empty() || path.Path.front().size() < 2 ||
      std::ranges::any_of(path.Path, &SplinePiece::empty))
    throw std::invalid_argument("a track has too few points");
}

// Borrows the points, so the vector referred to must stay alive and in place until BallPathsOf
// returns.
struct StripRef {
  const std::vector<StripPoint>& points;
  int sortingOrder;
};

// One path for each continuous run of strips.
std::vector<std::unique_ptr<BallPath>> BallPathsOf(const std::vector<StripRef>& strips) {
  constexpr float kJointTolerance = 1e-5f;
  std::vector<std::vector<BallPath::Waypoint>> runs;
  const StripPoint* previousEnd = nullptr;
  for (const StripRef& strip : strips) {
    // A piece that starts within the tolerance of the previous end goes on with the same run. If B
    // starts where A ends and C starts elsewhere, A and B share one path and C gets its own. The
    // first strip has no previous end and so opens a run, which makes runs.back() valid below.
    if (!previousEnd ||
        glm::distance(previousEnd->position, strip.points.front().position) >= kJointTolerance)
      runs.emplace_back();
    // The layer is kept with each waypoint, so one path can pass over strips of different sorting
    // orders.
    AppendSamples(strip.points, strip.sortingOrder + BallPath::kBallLayer, runs.back());
    previousEnd = &strip.points.back();
  }
  std::vector<std::unique_ptr<BallPath>> paths;
  paths.reserve(runs.size());
  for (const auto& samples : runs) paths.push_back(std::make_unique<BallPath>(FilterBezierPoints(samples)));
  return paths;
}

std::vector<StripPoint> StripPointsOf(const SplinePiece& piece, float height) {
  std::vector<StripPoint> points;
  for (const auto& point : piece) {
    if (!point) throw std::invalid_argument("a track has a missing point");
    points.push_back(
        {Checked(point->position), Checked(point->leftTangent), Checked(point->rightTangent), height});
  }
  return points;
}

}  // namespace

std::vector<StripPoint> ToStripPoints(const SplinePiece& piece) {
  return StripPointsOf(piece, GlobalDataTable::Numbers().SpriteShapeHeight);
}

// Uses a height of 0 instead of the configured one, so the number table is not needed.
void PathManager::Check(const PathData& path) {
  CheckPieces(path);
  std::vector<std::vector<StripPoint>> pieces;
  std::vector<StripRef> strips;
  pieces.reserve(path.Path.size());
  strips.reserve(path.Path.size());
  // All pieces are converted before the first reference to one is taken, as growth of the vector
  // would leave such references dangling.
  for (const SplinePiece& piece : path.Path) pieces.push_back(StripPointsOf(piece, 0));
  for (size_t index = 0; index < pieces.size(); ++index)
    strips.push_back({pieces[index], kLayersPerStrip * static_cast<int>(index)});
  BallPathsOf(strips);
}

void PathManager::Init(PathData path, AssetRef<StripStyle> style) {
  pathData = std::move(path);
  m_ShapeProfile = std::move(style);
}

std::vector<Handle<BallPath>> PathManager::DrawPathGame() {
  CheckPieces(pathData);
  for (const SplinePiece& piece : pathData.Path) {
    // Counts the strips added so far, so AddStrip must store each one before the next turn. Three
    // pieces get the sorting orders 0, 100 and 200.
    const int index = static_cast<int>(m_StripRenderers.size());
    AddStrip("Spline" + std::to_string(index), ToStripPoints(piece), kLayersPerStrip * index);
  }
  PlaceMarkers();
  // Reads the points back from the strips, so it follows the loop above; the hourglass below needs
  // the paths it makes.
  PrecomputeBezierPoints();

  if (UserPropData::Get().IsUseHourglass) {
    // The hourglass goes on the last run only. With a Pos of 0.5 and a path length of 20, it is
    // placed at 10 along that path.
    const BallPath& last = *m_BallPaths.back();
    SetHourGlass(
        last.EvaluatePositionAtUnit(last.SamplePathLength() * GlobalDataTable::Numbers().HourglassData.Pos));
  }
  std::vector<Handle<BallPath>> paths;
  paths.reserve(m_BallPaths.size());
  for (const auto& path : m_BallPaths) paths.emplace_back(path.get());
  return paths;
}

SplineStrip& PathManager::AddStrip(std::string name, std::vector<StripPoint> points, int sortingOrder) {
  SplineStrip& strip = *SceneObject::Create(std::move(name), &Node())->Add<SplineStrip>();
  strip.SetStyle(m_ShapeProfile);
  strip.SetDetail(kSplineDetail);
  strip.SetSortingOrder(sortingOrder);
  strip.SetPoints(std::move(points));
  m_StripRenderers.emplace_back(&strip);
  return strip;
}

// Needs at least one strip. The entrance's up axis is turned along the first point's right
// tangent, the way the track sets off.
void PathManager::PlaceMarkers() const {
  const StripPoint& first = m_StripRenderers.front()->Points().front();
  SceneObject* entrance = Content::LoadNow<Template>("Export")->Instantiate(&Node());
  entrance->SetPosition(first.position);
  entrance->SetUp(first.rightTangent);

  EndPoint* hole = Content::LoadNow<Template>("EndPoint")->Instantiate<EndPoint>(&Node());
  hole->Node().SetPosition(m_StripRenderers.back()->Points().back().position);
  // One above the last strip: with three pieces that strip is at 200 and the hole at 201.
  hole->SetLayer(m_StripRenderers.back()->SortingOrder() + 1);
}

void PathManager::PrecomputeBezierPoints() {
  std::vector<StripRef> strips;
  strips.reserve(m_StripRenderers.size());
  for (const SplineStrip* strip : m_StripRenderers)
    strips.push_back({strip->Points(), strip->SortingOrder()});
  m_BallPaths = BallPathsOf(strips);
}

// The position is taken by value because the coroutine still needs it after the entity has been
// awaited.
Task<> PathManager::SetHourGlass(Vec3 position) {
  const Handle<HourglassMono> hourglass = co_await GameEntry::Entity().ShowEntity<HourglassMono>(
      &Node(), GlobalDataTable::Numbers().HourglassData);
  hourglass->Node().SetPosition(position);
}

}  // namespace orvane
