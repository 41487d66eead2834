/*
 * An abstract interface that starts and looks up procedures by reflected type, with template forms
 * that translate a C++ type and forward to the virtual calls.
 */
#pragma once
// IProcedureManager: the owner type of the procedure machine and what procedures see of it.
#include "engine/reflect/Reflect.h"

namespace GameFrame {

// ProcedureBase.h includes this header, so including it here would form a cycle.
class ProcedureBase;

class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;
    virtual ProcedureBase* CurrentProcedure() const = 0;
    virtual float CurrentProcedureTime() const = 0;
    virtual void StartProcedure(const engine::TypeInfo& procedureType) = 0;
    virtual bool HasProcedure(const engine::TypeInfo& procedureType) const = 0;
    virtual ProcedureBase* GetProcedure(const engine::TypeInfo& procedureType) const = 0;

    template <class T>
    void StartProcedure() {
        StartProcedure(engine::TypeOf<T>());
    }
    template <class T>
    bool HasProcedure() const {
        return HasProcedure(engine::TypeOf<T>());
    }
    // Returns the base pointer, unlike the typed GetState of IFsm; a caller that needs a T casts
    // it.
    template <class T>
    ProcedureBase* GetProcedure() const {
        return GetProcedure(engine::TypeOf<T>());
    }

    REFLECT_ROOT(IProcedureManager, "GameFrame.IProcedureManager")
};

}  // namespace GameFrame
