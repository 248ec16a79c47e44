#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

// Keeps the most recently used values within a total cost (bytes, entries...). Finding a
// value makes it the most recent; adding one drops the least recent until the total fits
// again (the value just added always stays, even when it alone is over the cap).
// Pointers returned by Find/Put stay valid until the next Put or Clear.
template <class Value>
class LruCache {
  public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

    Value* Find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return nullptr;
        }
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    Value* Put(const std::string& key, Value value, std::size_t cost) {
        Erase(key);
        order_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, order_.begin());
        total_ += cost;
        while (total_ > capacity_ && order_.size() > 1) {
            Erase(order_.back().key);
        }
        return &order_.front().value;
    }

    void Clear() {
        order_.clear();
        index_.clear();
        total_ = 0;
    }

    std::size_t Size() const { return order_.size(); }
    std::size_t TotalCost() const { return total_; }
    std::size_t Capacity() const { return capacity_; }

  private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    void Erase(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return;
        }
        total_ -= it->second->cost;
        order_.erase(it->second);
        index_.erase(it);
    }

    std::size_t capacity_;
    std::size_t total_ = 0;
    std::list<Entry> order_;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};

}  // namespace engine
