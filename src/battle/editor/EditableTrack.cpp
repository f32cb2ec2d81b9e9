/*
 * Edits a track through one row of point numbers, while the data stays split into pieces. Renumber
 * derives that row and the place of each number from pathData, so every change to the pieces must
 * end with it before a number is used again. Two neighbouring pieces share a joint when their end
 * positions are exactly equal, and such a joint has one number but two entries, which edits must
 * keep equal. Append and Insert work out tangents and store them through SetPoint.
 */
#include "battle/editor/EditableTrack.h"

#include "battle/track/PathManager.h"
#include "config/GlobalDataTable.h"
#include "framework/values/SplineUtil.h"

namespace orvane {
namespace {

std::shared_ptr<SplinePoint> NewPoint(StripPoint point) {
  point.height = GlobalDataTable::Numbers().SpriteShapeHeight;
  auto stored = std::make_shared<SplinePoint>(SplineUtil::ToSplinePoint(point));
  stored->mode = TangentMode::Continuous;
  return stored;
}

Vec3 PointBetween(const StripPoint& from, const StripPoint& to, float t) {
  return CubicBezier(from.position, from.position + from.rightTangent, to.position + to.leftTangent,
                     to.position, t);
}

}  // namespace

EditableTrack::EditableTrack(PathData data) : pathData(std::move(data)) {
  // Refused before the numbering, because joints are compared through front() and back(), which
  // need a point in each piece.
  if (std::ranges::any_of(pathData.Path, &SplinePiece::empty))
    throw std::invalid_argument("a track has an empty piece");
  Renumber();
}

bool EditableTrack::SharesJointWithPrevious(size_t piece) const {
  return piece > 0 && piece < pathData.Path.size() &&
         pathData.Path[piece].front()->position == pathData.Path[piece - 1].back()->position;
}

void EditableTrack::Renumber() {
  m_Places.clear();
  m_Points.clear();
  for (size_t piece = 0; piece < pathData.Path.size(); ++piece) {
    const std::vector<StripPoint> points = ToStripPoints(pathData.Path[piece]);
    // A shared joint was already counted as the end of the piece before. Pieces of 3 and 4 points
    // that share one make 6 numbers, and the joint is number 2, at the end of the first.
    for (size_t point = SharesJointWithPrevious(piece) ? 1 : 0; point < points.size(); ++point) {
      m_Places.push_back({piece, point});
      m_Points.push_back(points[point]);
    }
  }
}

std::optional<EditableTrack::Spot> EditableTrack::Nearest(Vec3 position) const {
  constexpr int kSamplesPerSpan = 100;
  std::optional<Spot> nearest;
  for (int span = 0; span + 1 < Count(); ++span) {
    const StripPoint &from = m_Points[span], &to = m_Points[span + 1];
    // The ends of a span are left out, so t runs from 0.01 to 0.99 and an inserted point does not
    // fall on an existing one. With fewer than two points there is no span and the result is
    // empty.
    for (int i = 1; i < kSamplesPerSpan; ++i) {
      const float t = static_cast<float>(i) / kSamplesPerSpan;
      const float distance = glm::distance(Vec2(position), Vec2(PointBetween(from, to, t)));
      if (!nearest || distance < nearest->distance) nearest = {span, t, distance};
    }
  }
  return nearest;
}

void EditableTrack::SetPoint(int index, const StripPoint& point) {
  const auto [piece, at] = m_Places.at(index);
  // A copy, since a stored file may share any object with any other.
  const auto edited = std::make_shared<SplinePoint>(*pathData.Path[piece][at]);
  edited->position = SplinePoint::Vector3::From(point.position);
  edited->leftTangent = SplinePoint::Vector3::From(point.leftTangent);
  edited->rightTangent = SplinePoint::Vector3::From(point.rightTangent);
  // Tested before the earlier piece changes, since a moved end would no longer match the next
  // front and the joint would come apart.
  if (IsCrop(index) && SharesJointWithPrevious(piece + 1)) pathData.Path[piece + 1].front() = edited;
  pathData.Path[piece][at] = edited;
  Renumber();
}

void EditableTrack::Append(Vec3 position) {
  if (pathData.Path.empty()) pathData.Path.emplace_back();
  pathData.Path.back().push_back(NewPoint({.position = position}));
  Renumber();
  // Smoothen measures the way to a neighbour, so it needs two points.
  if (Count() < 2) return;
  Smoothen(Count() - 2);
  Smoothen(Count() - 1);
}

// Lines the tangents up between the neighbours, each a third of the way to its own.
void EditableTrack::Smoothen(int index) {
  const Vec3 position = m_Points[index].position;
  const Vec3 in = index > 0 ? position - m_Points[index - 1].position : m_Points[1].position - position;
  const Vec3 out = index + 1 < Count() ? m_Points[index + 1].position - position : in;
  // Both directions weigh the same, however far the neighbours are. Between (0, 0) and (3, 6), a
  // point at (3, 0) gets tangents along the diagonal, 1 long on the left and 2 on the right.
  const Vec3 along = Direction(Direction(in) + Direction(out));
  SetPoint(index, {position, -along * glm::length(in) / 3.0f, along * glm::length(out) / 3.0f});
}

void EditableTrack::Insert(const Spot& spot) {
  StripPoint from = m_Points.at(spot.span), to = m_Points.at(spot.span + 1);
  const float t = spot.t;
  // De Casteljau's construction.
  const Vec3 position = PointBetween(from, to, t);
  const Vec3 middle = Lerp(from.position + from.rightTangent, to.position + to.leftTangent, t);
  // The position and the middle had to be taken from the full tangents, so these shrink only now.
  // At t = 0.25 the first keeps a quarter of its length and the second three quarters.
  from.rightTangent *= t;
  to.leftTangent *= 1 - t;
  const Vec3 left = Lerp(from.position + from.rightTangent, middle, t);
  const Vec3 right = Lerp(middle, to.position + to.leftTangent, t);
  SetPoint(spot.span, from);
  SetPoint(spot.span + 1, to);

  // Going in before the later point puts the new one into the piece that holds the span. If the
  // span starts at a shared joint, that is index 1 of the next piece, behind its copy of the
  // joint.
  const auto [piece, at] = m_Places[spot.span + 1];
  SplinePiece& points = pathData.Path[piece];
  points.insert(points.begin() + at, NewPoint({position, left - position, right - position}));
  Renumber();
}

// A joint is merged first, so that no copy of the point stays behind in the next piece.
void EditableTrack::Remove(int index) {
  while (IsCrop(index)) CancelCrop(index);
  const auto [piece, at] = m_Places.at(index);
  SplinePiece& points = pathData.Path[piece];
  points.erase(points.begin() + at);
  // One point makes no curve. If a is removed from the pieces a-b and b-c, the first piece goes
  // and b lives on at the front of the second.
  if (points.size() < 2) pathData.Path.erase(pathData.Path.begin() + piece);
  Renumber();
}

bool EditableTrack::IsCrop(int index) const {
  const auto [piece, at] = m_Places.at(index);
  return at + 1 == pathData.Path[piece].size() && piece + 1 < pathData.Path.size();
}

bool EditableTrack::CanCrop(int index) const {
  const auto [piece, at] = m_Places.at(index);
  return at > 0 && at + 1 < pathData.Path[piece].size();
}

void EditableTrack::Crop(int index) {
  if (!CanCrop(index)) return;
  const auto [piece, at] = m_Places[index];
  SplinePiece& points = pathData.Path[piece];
  // The point goes into both pieces as the same object, which makes it a shared joint and keeps
  // the count. Five points split at index 2 become 3 and 3.
  SplinePiece rest(points.begin() + at, points.end());
  points.resize(at + 1);
  pathData.Path.insert(pathData.Path.begin() + piece + 1, std::move(rest));
  Renumber();
}

void EditableTrack::CancelCrop(int index) {
  if (!IsCrop(index)) return;
  const size_t piece = m_Places[index].piece;
  SplinePiece& points = pathData.Path[piece];
  const SplinePiece& next = pathData.Path[piece + 1];
  // The second copy of a shared joint is skipped. Ends that lie apart both stay as points.
  points.insert(points.end(), next.begin() + (SharesJointWithPrevious(piece + 1) ? 1 : 0), next.end());
  pathData.Path.erase(pathData.Path.begin() + piece + 1);
  Renumber();
}

// The first piece has no skipped point, so its last one is numbered its size less one.
void EditableTrack::CancelAllCrops() {
  while (pathData.Path.size() > 1) CancelCrop(static_cast<int>(pathData.Path.front().size()) - 1);
}

}  // namespace orvane
