/*
 * Turns an object pointer into the address of one field, then reads or writes that field through
 * its ValueInfo, with Box carrying the value.
 */
#include "engine/reflect/FieldInfo.h"

#include "engine/reflect/Box.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

void* FieldInfo::Address(void* obj) const {
    if (obj == nullptr) return nullptr;
    // The accessor expects an object of the declaring type, so an inherited field first casts obj
    // up from its holder.
    void* declaringObject = holder_ == declaring_ ? obj : holder_->UpcastTo(*declaring_, obj);
    return declaringObject ? address_(declaringObject) : nullptr;
}

const void* FieldInfo::Address(const void* obj) const {
    return Address(const_cast<void*>(obj));
}

Box FieldInfo::GetValue(const void* obj) const {
    const void* address = Address(obj);
    return address ? value_->Get(address) : Box();
}

bool FieldInfo::SetValue(void* obj, const Box& value) const {
    if (readOnly_) return false;
    void* address = Address(obj);
    return address && value_->Set(address, value);
}

}  // namespace engine
