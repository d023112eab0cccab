#include "tables/TableHooks.h"

TableHooks& TableHooks::Get() {
  static TableHooks hooks;
  return hooks;
}
