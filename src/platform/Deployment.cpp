#include "platform/Deployment.h"

namespace velk {

Deployment &Deployment::current()
{
    static Deployment deployment;
    return deployment;
}

} // namespace velk
