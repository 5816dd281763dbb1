// The dynamic type of an object, for tests that check which class an item or an entity came
// out as. typeid sees a plain reference here, not the expression that hands the object over (a
// smart pointer's *, a call), which it would evaluate, and compilers rightly warn of that.
#pragma once
#include <typeinfo>

namespace testsupport {

template <class T>
const std::type_info& dynamicType(const T& object) {
    return typeid(object);
}

}  // namespace testsupport
