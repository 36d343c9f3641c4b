/*
 * The view is built on the first call, then shared.
 */
#include "output/vista_relazione.h"

VistaRelazione& vistaRelazione()
{
    static VistaRelazione vista;
    return vista;
}
