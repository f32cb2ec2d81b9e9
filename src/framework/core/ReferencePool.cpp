/*
 * Recycles objects through one collection per concrete type. Acquire hands out an unused object or
 * makes one, and the deleter of the Pooled pointer clears it and puts it back, so the owner need
 * not call Release. A collection appears the first time its type is acquired, added or removed,
 * and ClearAll drops them all with their counters.
 */
#include "framework/core/ReferencePool.h"

#include <algorithm>
#include <map>

#include "framework/core/GameCoreException.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

struct ReferenceCollection {
  std::vector<std::unique_ptr<IReference>> unused;
  ReferencePoolInfo counts;
};

PerRun<std::map<std::type_index, ReferenceCollection>> g_Collections;

ReferenceCollection& CollectionOf(std::type_index type, std::string_view name) {
  ReferenceCollection& collection = (*g_Collections)[type];
  collection.counts.Type = name;
  return collection;
}

}  // namespace

void ReturnToReferencePool::operator()(IReference* reference) const {
  // Owned at once, so the object is deleted if Clear throws or if its collection is gone by now.
  std::unique_ptr<IReference> owned(reference);
  owned->Clear();
  const auto found = g_Collections->find(typeid(*reference));
  if (found == g_Collections->end()) return;
  ReferenceCollection& collection = found->second;
  collection.unused.push_back(std::move(owned));
  ++collection.counts.ReleaseReferenceCount;
  --collection.counts.UsingReferenceCount;
}

IReference* ReferencePool::Acquire(const Kind& kind) {
  ReferenceCollection& collection = CollectionOf(kind.type, kind.name);
  // A first acquire adds one object, leaving the add, acquire and using counts at 1. If it is
  // released and acquired again, the add count stays 1 and the acquire count becomes 2.
  if (collection.unused.empty()) Add(kind, 1);
  ++collection.counts.AcquireReferenceCount;
  ++collection.counts.UsingReferenceCount;
  IReference* reference = collection.unused.back().release();
  collection.unused.pop_back();
  return reference;
}

void ReferencePool::Release(Pooled<IReference> reference) {
  if (!reference) throw GameCoreException("Reference is invalid.");
  reference.reset();
}

void ReferencePool::Add(const Kind& kind, int count) {
  ReferenceCollection& collection = CollectionOf(kind.type, kind.name);
  for (int i = 0; i < count; ++i) {
    collection.unused.emplace_back(kind.create());
    ++collection.counts.AddReferenceCount;
  }
}

void ReferencePool::Remove(const Kind& kind, int count) {
  ReferenceCollection& collection = CollectionOf(kind.type, kind.name);
  // Clamping lets RemoveAll pass the largest int: with 3 unused objects, 5 becomes 3, and a
  // negative count becomes 0. Objects in use are not touched.
  count = std::clamp(count, 0, static_cast<int>(collection.unused.size()));
  collection.unused.resize(collection.unused.size() - count);
  collection.counts.RemoveReferenceCount += count;
}

int ReferencePool::Count() { return static_cast<int>(g_Collections->size()); }

std::vector<ReferencePoolInfo> ReferencePool::GetAllReferencePoolInfos() {
  std::vector<ReferencePoolInfo> infos;
  for (const auto& [type, collection] : *g_Collections) {
    infos.push_back(collection.counts);
    // The collection does not track this count itself, so it is filled in on the copy.
    infos.back().UnusedReferenceCount = static_cast<int>(collection.unused.size());
  }
  return infos;
}

void ReferencePool::ClearAll() { g_Collections->clear(); }

}  // namespace orvane
