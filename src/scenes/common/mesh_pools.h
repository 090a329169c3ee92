#pragma once
// Meshes that a level's plan shows over and over: a few variants of each model, made once and shared by every piece
// that shows one, so that planning a whole level stays within a couple of seconds.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "art/kit/kit_random.h"
#include "engine/render/mesh.h"

namespace filiz {

class MeshPools {
public:
    /// Every seed and every pick comes from `random`, the plan's own, so that the same seed gives the same level.
    explicit MeshPools(kit::KitRandom& random) : rnd_(random) {}

    /// Starts making `count` variants of `key` on threads of their own, each from a seed drawn now, so that the
    /// same seed gives the same pool; `Collect` waits for them and fills the pools.
    template <typename Make>
    void Prefill(const std::string& key, int count, Make make) {
        for (int i = 0; i < count; ++i)
            pending_.emplace_back(key, std::async(std::launch::async, [make, seed = rnd_.Next()] {
                                      return std::make_shared<const engine::Mesh>(make(seed));
                                  }));
    }
    void Collect() {
        for (auto& [key, made] : pending_) pools_[key].push_back(made.get());
        pending_.clear();
    }

    /// One of `variants` meshes made for `key`, chosen by seed: the same model repeats, turned, scaled and mixed
    /// with its siblings. A variant not made yet is made now.
    template <typename Make>
    engine::MeshPtr Pooled(const std::string& key, int variants, Make make) {
        std::vector<engine::MeshPtr>& pool = pools_[key];
        const size_t pick = rnd_.Next() % static_cast<uint64_t>(variants);
        while (pool.size() <= pick) pool.push_back(std::make_shared<const engine::Mesh>(make(rnd_.Next())));
        return pool[pick];
    }

private:
    kit::KitRandom& rnd_;
    std::map<std::string, std::vector<engine::MeshPtr>> pools_;
    std::vector<std::pair<std::string, std::future<engine::MeshPtr>>> pending_;
};

}  // namespace filiz
