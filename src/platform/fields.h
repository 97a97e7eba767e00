// Field visiting: a record lists its fields by name so that generic code (the driver's dump) can
// read them without knowing the record. Numbers, flags, strings, colours, lists of them, links to
// other records (written as the record's index) and nested records.
// Leaves out: writing fields back; saved games have their own key table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui.h"

namespace platform {

class FieldVisitor;

class Dumpable {
 public:
  virtual ~Dumpable() = default;
  virtual void VisitFields(FieldVisitor& visitor) = 0;
};

// A record that others link to tells the index it is known by (region index, event position).
class IndexedRecord {
 public:
  virtual ~IndexedRecord() = default;
  virtual int32_t RecordIndex() const = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(std::string_view name, int32_t& value) = 0;
  virtual void Field(std::string_view name, bool& value) = 0;
  virtual void Field(std::string_view name, float& value) = 0;
  virtual void Field(std::string_view name, std::string& value) = 0;
  virtual void Field(std::string_view name, ui::Color& value) = 0;
  virtual void Field(std::string_view name, ui::Vec2& value) = 0;
  virtual void Field(std::string_view name, std::vector<int32_t>& value) = 0;
  virtual void Field(std::string_view name, std::vector<bool>& value) = 0;
  virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;
  virtual void Field(std::string_view name, std::vector<ui::Color>& value) = 0;
  // A link to a record carried by an object: written as the record's index, or null when gone.
  virtual void Link(std::string_view name, const ui::RefBase& link) = 0;
  virtual void Links(std::string_view name, const std::vector<ui::RefBase>& links) = 0;
  // A nested record, or null.
  virtual void Nested(std::string_view name, Dumpable* record) = 0;

  template <class T>
  void Link(std::string_view name, const std::vector<ui::Ref<T>>& links) {
    Links(name, std::vector<ui::RefBase>(links.begin(), links.end()));
  }
};

}  // namespace platform

// Records declare their links to on-screen objects once, in a list macro of the form
// LIST(L, LA) with L(type, name) for a single link and LA(type, name) for an array; these expand
// such a list into member declarations and into a LinkVisitor walk (`v` is the visitor).
#define ML_DECLARE_LINK(T, name) ui::Ref<T> name;
#define ML_DECLARE_LINKS(T, name) std::vector<ui::Ref<T>> name;
#define ML_VISIT_LINK(T, name) v(#name, name);
