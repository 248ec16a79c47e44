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
    explicit LruCache(std::size_t capacity) : _capacity(capacity) {}

    Value* Find(const std::string& key) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            return nullptr;
        }
        _order.splice(_order.begin(), _order, it->second);
        return &it->second->value;
    }

    Value* Put(const std::string& key, Value value, std::size_t cost) {
        Erase(key);
        _order.push_front(Entry{key, std::move(value), cost});
        _index.emplace(key, _order.begin());
        _total += cost;
        while (_total > _capacity && _order.size() > 1) {
            Erase(_order.back().key);
        }
        return &_order.front().value;
    }

    void Clear() {
        _order.clear();
        _index.clear();
        _total = 0;
    }

    std::size_t Size() const { return _order.size(); }
    std::size_t TotalCost() const { return _total; }
    std::size_t Capacity() const { return _capacity; }

  private:
    struct Entry {
        std::string key;
        Value value;
        std::size_t cost;
    };

    void Erase(const std::string& key) {
        auto it = _index.find(key);
        if (it == _index.end()) {
            return;
        }
        _total -= it->second->cost;
        _order.erase(it->second);
        _index.erase(it);
    }

    std::size_t _capacity;
    std::size_t _total = 0;
    std::list<Entry> _order;
    std::unordered_map<std::string, typename std::list<Entry>::iterator> _index;
};

}  // namespace engine
