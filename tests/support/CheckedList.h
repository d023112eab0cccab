#pragma once
// A std::vector whose element access checks the index: a list of what a server was asked,
// read by a case that expected more than came, fails that case with a message (and hands
// back an empty element) instead of reading past the end and ending the program.

#include <cstddef>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine::testing {

template <class T>
class CheckedList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  CheckedList() = default;
  CheckedList(std::vector<T> items) : std::vector<T>(std::move(items)) {}  // NOLINT: implicit on purpose

  T& operator[](std::size_t i) { return this->size() > i ? std::vector<T>::operator[](i) : Missing(i); }
  const T& operator[](std::size_t i) const {
    return this->size() > i ? std::vector<T>::operator[](i) : Missing(i);
  }
  T& at(std::size_t i) { return (*this)[i]; }
  const T& at(std::size_t i) const { return (*this)[i]; }
  T& front() { return (*this)[0]; }
  const T& front() const { return (*this)[0]; }
  T& back() { return (*this)[this->empty() ? 0 : this->size() - 1]; }
  const T& back() const { return (*this)[this->empty() ? 0 : this->size() - 1]; }

 private:
  T& Missing(std::size_t i) const {
    ADD_FAILURE() << "asked for item " << i << " of a list of " << this->size()
                  << ": what the case expected never came";
    // A fresh empty element each time, so what a case wrote into the last one is gone.
    thread_local T placeholder;
    placeholder = T{};
    return placeholder;
  }
};

}  // namespace engine::testing
