// The Spanish block of the text table (language base 216).
// Entries sit at their text number k; an ampersand marks the access key.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

const TextEntry texts[] = {
    {0, u"&ACEPTAR"},
    {1, u"&SALIR"},
    {2, u"E&mpezar"},
    {3, u"Ree&mpezar"},
    {4, u"Cerr&ar"},
    {5, u"Si&guiente"},
    {6, u"&Solución"},
    {7, u"&Primero"},
    {8, u"P&recedente"},
    {9, u"S&iguiente"},
    {10, u"&Último"},
    {11, u"&Evaluación"},
    {12, u"&Nuevo"},
    {13, u"&Buscar (primero)"},
    {14, u"Bus&car (siguiente)"},
    {15, u"&Anular"},
    {16, u"Canc&elar"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"El archivo de la base de datos de preguntas no existe o no se puede leer."},
    {18, u"Este archivo no es una base de datos de preguntas de Tetraquiz English."},
    {19, u"No hay oraciones para practicar en esta selección."},
    {20, u"La base de datos de preguntas no contiene ninguna oración."},
    {21, u"No se pueden guardar las respuestas erróneas: no se puede escribir en el archivo de la base de datos. El test continúa."},
    {22, u"No se puede escribir en el archivo de la base de datos."},
    {25, u"A&yuda"},
    {26, u"Ac&tividad"},
    {27, u"&Opciones"},
    {28, u"&Lengua de trabajo..."},
    {29, u"&Cómo..."},
    {30, u"&Acerca de..."},
    {31, u"&Ejercicio"},
    {32, u"&Test"},
    {33, u"&Base de datos"},
    {34, u"&Parámetros..."},
    {35, u"&Número de oraciones..."},
    {36, u"&Tiempo disponible..."},
    {37, u"&Nivel..."},
    {38, u"P&unto de partida..."},
    {39, u"&Otros"},
    {40, u"&Fuentes"},
    {41, u"&Tema"},
    {42, u"&Verbo"},
    {43, u"Us&o de los tiempos verbales"},
    {44, u"Verbo &auxiliares"},
    {45, u"Estructuras &factitivas"},
    {46, u"Verbo&s auxiliares modales"},
    {47, u"Inf&initivo/Gerundio/Participio"},
    {48, u"Ve&rbos preposicionales"},
    {49, u"Voca&bulario"},
    {50, u"&Nombre"},
    {51, u"Ad&jetivo"},
    {52, u"A&dverbio"},
    {53, u"Can&tidad"},
    {54, u"Conj&unción"},
    {55, u"Prono&mbre"},
    {56, u"Preposi&ción"},
    {57, u"Ne&gación"},
    {58, u"&Orden de palabras"},
    {59, u"Frases &hechas"},
    {60, u"Actividades:"},
    {61, u"Nivel:"},
    {62, u"Tema:"},
    {63, u"Solución:"},
    {64, u"Oraciones condiciona&les"},
    {65, u"Tetraquiz English"},
    {66, u"Respuestas erróneas"},
    {67, u"Su respuesta ha sido:"},
    {68, u"Oración número:"},
    {74, u"Si desea cambiar el orden de las oraciones en la base de datos, pulse aquí y espere."},
    {75, u"El orden de las oraciones ha sido cambiado en la base de datos."},
    {76, u"Si desea ver el número de orden de la oración actual, pulse aquí."},
    {77, u"Ésta es la última oración."},
    {78, u"Ésta es la primera oración."},
    {79, u"Aquí falta una oración. Vuelva a pulsar \"Enter\" , o hacer click sobre el botón  \"Siguiente\" ."},
    {80, u"Ésta ha sido la última oración. Si no se elige una nueva opción (Opciones: Nivel/Tema) ni otra actividad (Actividades: Test), y no se cierra esta actividad (Cerrar), el ejercicio va a reiniciarse."},
    {81, u"El número de la oración actual es:"},
    {82, u"No hay oraciones de este tipo. Elija otro tema."},
    {83, u"Si desea ver sus respuestas erróneas, pulse aquí."},
    {84, u"Ésta ha sido la última oración."},
    {85, u"No hay tal palabra/número en la base de datos."},
    {86, u"Buscar: (La función búsqueda puede aplicarse en los siguientes campos: sorszam, a, b, c, d, felelet1, felelet2. A menos que se busque un número, el elemento buscado debe ponerse entre comillas.)"},
    {87, u"Autor:"},
    {88, u"Si desea recibir más információn sobre el programa, haga click aquí:"},
    {89, u"Acerca de"},
    {90, u"Oraciones r&elativas"},
    {91, u"Vo&z pasiva"},
    {92, u"Oraciones indirectas"},
    {93, u"Comparación"},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"El archivo de la base de datos está dañado. Tetraquiz English no practica con él ni lo modifica: sustitúyalo por una copia en buen estado."},
    {206, u"Otro programa está usando el archivo de la base de datos. Vuelva a intentarlo cuando ese programa haya terminado con él."},
    {207, u"Un error inesperado ha interrumpido este paso. El programa continúa."},
};

} // namespace

TextBlock spanishBlock()
{
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
