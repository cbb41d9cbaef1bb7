// The Spanish block of the text table (language base 216).
// Entries sit at their text number k; an ampersand marks the access key.

#include "textblocks.h"

namespace tq::textblocks {

namespace {

// Holds the Spanish interface texts as a constant table of number and text pairs, and hands the
// whole table out through spanishBlock. Entries are grouped by the screen or feature they belong
// to rather than sorted: 405 follows 17, 215 follows 335, and some numbers are skipped (23, 24, 69
// to 73). Position and number therefore part ways from the eighteenth entry on, so an entry is
// found by its number field, not by its index. No number appears twice. Adjacent u"" literals, as
// in 261 to 268 and 335, join at compile time into one UTF-16 string.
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
    {15, u"Anu&lar"},
    {16, u"Canc&elar"},
    // Database files that are missing, foreign, empty or read-only.
    {17, u"El archivo de la base de datos de preguntas no existe o no se puede leer."},
    // The same, naming the file looked for and its folder.
    {405, u"El archivo de la base de datos de preguntas %1 no está en la carpeta %2 o no se puede leer."},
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
    {41, u"T&ema"},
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
    {58, u"Orden de &palabras"},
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
    // Import and export of items (the main menu's database menu).
    {220, u"&Importar oraciones..."},
    {221, u"E&xportar oraciones..."},
    {222, u"Oraciones importadas: %1."},
    {223, u"No se ha importado ninguna oración. Corrija estas líneas e importe el archivo de nuevo:"},
    {224, u"Oraciones exportadas: %1."},
    {225, u"No se puede leer el archivo."},
    {226, u"No se puede escribir el archivo."},
    {227, u"Observaciones:"},
    {228, u"Todos los archivos admitidos"},
    {229, u"Texto del banco de preguntas"},
    {230, u"No se puede determinar el tipo de este archivo. Elija su tipo en la lista de tipos de archivo e inténtelo de nuevo."},
    {231, u"... y %1 más."},
    // Progress over time: the results store and the Progress window.
    {235, u"&Progreso"},
    {236, u"Progreso"},
    {237, u"Si desea ver su progreso, pulse aquí."},
    {238, u"Todavía no ha hecho ningún test. El gráfico se irá llenando a medida que haga tests."},
    {239, u"No se pueden guardar sus resultados: no se puede escribir en el archivo de resultados. El test continúa."},
    {240, u"No se puede leer el archivo de resultados."},
    {241, u"Tests realizados:"},
    {242, u"Frases respondidas:"},
    {243, u"Días seguidos de práctica:"},
    {244, u"Resultado (%)"},
    {245, u"Media de los cinco últimos (%)"},
    {246, u"Test"},
    {247, u"Fecha"},
    {248, u"Tema"},
    {249, u"Respondidas"},
    {250, u"Correctas (%)"},
    {251, u"Tendencia"},
    {252, u"&Practicar"},
    {253, u"Otras frases"},
    {254, u"Sus tests"},
    {255, u"Temas, del más débil al más fuerte"},
    {256, u"Gráfico del resultado de cada test y de la media de los cinco últimos tests. La tabla de sus tests contiene las mismas cifras."},
    {257, u"Tendencia: el porcentaje de aciertos de sus respuestas más recientes sobre el tema menos el de las anteriores, en puntos; aparece a partir de cuatro respuestas."},
    {258, u"Elija un tema y pulse Practicar."},
    {259, u"Respuestas correctas"},
    // The spaced review: the main menu's Review task, its window, the Progress figures.
    {320, u"&Repaso"},
    {321, u"Repaso"},
    {322, u"No hay ninguna oración pendiente de repaso."},
    {323, u"1 oración pendiente de repaso."},
    {324, u"%1 oraciones pendientes de repaso."},
    {325, u"Ahora no hay nada que repasar. Las oraciones que responda volverán aquí cuando llegue el momento de repasarlas."},
    {326, u"ninguna (no eligió ninguna letra)"},
    {327, u"Sus respuestas no se están guardando: no se puede escribir en el archivo de resultados. Puede continuar."},
    {328, u"Pendientes ahora:"},
    {329, u"Pendientes en los próximos 7 días:"},
    {330, u"Oraciones aprendidas:"},
    {331, u"Oraciones en aprendizaje:"},
    {332, u"Oraciones pendientes de repaso, día a día"},
    {333, u"Gráfico de las oraciones que habrá que repasar cada uno de los próximos siete días, empezando por hoy."},
    {334, u"Hoy"},
    {335, u"Repaso le vuelve a presentar las oraciones que ya ha respondido, cada una cuando llega el "
         u"momento de repasarla. El programa recuerda la primera respuesta que da a cada oración en "
         u"Ejercicio, en el Test, en las respuestas erróneas y en el propio Repaso: una oración que "
         u"falló vuelve a estar pendiente enseguida; una que acertó vuelve al cabo de unos días, y tras "
         u"cada nuevo acierto la espera se alarga, hasta un año como máximo. El menú principal indica "
         u"cuántas oraciones están pendientes ahora; elija Repaso y pulse ACEPTAR para recorrerlas, "
         u"empezando por la que lleva más tiempo pendiente. En cada oración verá enseguida si la letra "
         u"elegida es correcta; Solución muestra la respuesta, Siguiente trae la oración siguiente y "
         u"Cerrar le devuelve al menú principal. La ventana Progreso muestra lo que estará pendiente en "
         u"los próximos siete días y cuántas oraciones ha aprendido (las que tienen el próximo repaso a "
         u"tres semanas o más)."},
    {215, u"Carpeta de datos:"},   // About: the folder of the database files in use
    // How-to: caption, paragraphs, keyboard card.
    {260, u"Cómo usar Tetraquiz English"},
    {261, u"Tetraquiz English ofrece tres actividades: Ejercicio, Test y Repaso. Elija una en el menú "
         u"principal y pulse ACEPTAR. Cada pregunta es una oración en inglés con un hueco y cuatro "
         u"opciones para rellenarlo, de la A a la D. Para responder, pulse la tecla a, b, c o d, o "
         u"haga clic en el pequeño círculo que hay delante de la letra."},
    {262, u"En Ejercicio no hay límite de tiempo ni puntuación. Pulse Empezar para ver la primera "
         u"oración. En cuanto elija una letra, aparece junto a las letras un recuadro verde "
         u"(correcta) o rojo (incorrecta); puede volver a elegir tantas veces como quiera. Solución "
         u"muestra la oración completa y la letra correcta y, debajo, una o dos frases que explican "
         u"por qué esa respuesta es la correcta; elegir la letra correcta también muestra esta "
         u"explicación. Siguiente, o Enter después de "
         u"responder, trae la oración siguiente. Cerrar le devuelve al menú principal; Actividad > "
         u"Test le lleva al Test."},
    {263, u"Si pulsa Empezar directamente, cada oración se elige al azar de toda la base de datos, "
         u"de modo que una oración puede salir más de una vez. Para recorrer las oraciones en "
         u"orden, elija en cualquier momento un tema (Opciones > Tema) o un nivel (Opciones > "
         u"Nivel), o bien un punto de partida (Opciones > Punto de partida) antes de Empezar. "
         u"Siguiendo el orden, los botones Primero, Precedente, Siguiente y Último avanzan y "
         u"retroceden, tras elegir un tema o un nivel el contador de arriba a la derecha indica "
         u"dónde está, y después de la última oración el ejercicio vuelve a empezar por la "
         u"primera. Un punto de partida es un lugar en ese orden: 101 empieza por la oración "
         u"número 101; elegido después de un tema o un nivel, se cuenta dentro de él. El menú "
         u"ofrece puntos a lo largo de toda la base de datos, sea cual sea su tamaño."},
    {264, u"En Test puede elegir antes de Empezar, en Opciones > Parámetros, el número de "
         u"oraciones (20, 30, 40 o 50) y el tiempo para cada oración (10, 20 o 30 segundos). Con "
         u"un tiempo elegido, una barra junto al botón Siguiente se va llenando a medida que pasa "
         u"el tiempo; cuando se acaba, el test pasa solo a la oración siguiente. Opciones > Punto "
         u"de partida hace que las oraciones salgan en orden a partir de ese lugar (101: desde la "
         u"oración número 101); si no, salen al azar, y ninguna se repite en un test antes de que "
         u"hayan salido todas las demás. Estas opciones valen para un solo test: vuelva a "
         u"elegirlas antes del siguiente."},
    {265, u"Elija una letra y pulse Siguiente o Enter; hasta entonces puede cambiar la letra. El "
         u"test no le dice si la respuesta es correcta, y una oración sin letra cuenta como error. "
         u"El test termina después del número de oraciones elegido; si no eligió ninguno, sigue "
         u"hasta que pulse Evaluación, lo que puede hacer en cualquier oración. Entonces la "
         u"puntuación muestra sus respuestas correctas sobre el total (por ejemplo 17/20) y en "
         u"porcentaje. Reempezar comienza un test nuevo; Cerrar le devuelve al menú principal."},
    {266, u"Si alguna respuesta fue errónea, haga clic en la frase que aparece junto a la puntuación "
         u"para ver sus respuestas erróneas. Allí pulse Empezar: cada oración fallada vuelve con la "
         u"letra que eligió en el test (Su respuesta ha sido). Inténtelo de nuevo con las teclas de la "
         u"a a la d: el recuadro verde o rojo indica si ahora acierta. Solución muestra la respuesta y por qué es la correcta (un acierto también lo muestra), "
         u"Siguiente trae la siguiente oración fallada, y los botones Primero, Precedente, Siguiente y "
         u"Último avanzan y retroceden. La lista conserva los errores de todos los tests hasta que los "
         u"haya visto: Cerrar borra solo las oraciones que se le han mostrado en esta revisión y le "
         u"devuelve al Test; las que no llegó a ver esperan a la próxima revisión. Si cierra antes de "
         u"Empezar, no se borra nada. Cuando no eligió ninguna letra o se acabó el tiempo, su respuesta "
         u"aparece como «ninguna». Su primer intento nuevo con cada oración cuenta también para el "
         u"Repaso."},
    {267, u"Teclas"},
    {268, u"a, b, c, d\telegir la respuesta A, B, C o D\n"
         u"Enter\tpulsar el botón con el marco de foco; en el menú principal ACEPTAR, después de "
         u"responder Siguiente\n"
         u"Tab, Mayús+Tab\tllevar el marco de foco al control siguiente o al anterior\n"
         u"Espacio\tpulsar el botón o elegir la opción con el marco de foco\n"
         u"Alt + letra\tpulsar el botón, elegir la opción o abrir el menú cuya letra subrayada es "
         u"esa; las letras de cada ventana siguen abajo\n"
         u"Flechas, Esc\tmoverse en un menú abierto (Enter o la letra subrayada elige); Esc cierra "
         u"el menú o un mensaje\n"
         u"Arriba, Abajo\telegir una fila de una tabla; en Progreso, el tema que practicar\n"
         u"F2\tleer la oración en voz alta en inglés (ejercicio y repasos)\n"
         u"F1\tabrir esta ayuda desde cualquier ventana"},
    {269, u"Menú principal"},
    // The review finds no failed item to show.
    {200, u"No hay respuestas erróneas que revisar."},
    // What a screen reader says and the answer boxes show.
    {270, u"Correcto"},
    {271, u"Incorrecto"},
    {272, u"Segundos restantes"},
    {273, u"Respuestas"},
    {274, u"Puntuación"},
    // The task windows' titles.
    {275, u"Ejercicio"},
    {276, u"Test"},
    {277, u"Soluciones erróneas"},
    // The main menu's heading over the database in use; About's reviewer line.
    {278, u"Base de datos seleccionada:"},
    {279, u"El material lingüístico lo revisaron los desarrolladores de Tetraquiz English."},
    // Spoken when an item's time in a test runs out.
    {280, u"Se acabó el tiempo"},
    // Why the right filler is right: its caption on the database screen.
    {281, u"Explicación:"},
    // The explanation box of a database file that has no place for one.
    {282, u"Este archivo de base de datos se creó antes de que existieran las explicaciones y no puede guardarlas."},
    // A database file that is damaged or locked by another program; an error no step expected.
    {205, u"El archivo de la base de datos está dañado. Tetraquiz English no practica con él ni lo modifica: sustitúyalo por una copia en buen estado."},
    {206, u"Otro programa está usando el archivo de la base de datos. Vuelva a intentarlo cuando ese programa haya terminado con él."},
    {207, u"Un error inesperado ha interrumpido este paso. El programa continúa."},
    // The learner's copy of the shipped question bank at start: brought up to a new edition, or left alone.
    {370, u"El banco de preguntas se ha actualizado: %1, %2. El archivo %3 de la carpeta de datos guarda su copia tal como estaba antes."},
    {371, u"1 oración nueva"},
    {372, u"%1 oraciones nuevas"},
    {373, u"1 oración modificada"},
    {374, u"%1 oraciones modificadas"},
    {375, u"Su banco de preguntas %1 es de la edición %2, más reciente que la edición %3 que trae este programa. Se conserva tal como está."},
    {376, u"No se ha podido actualizar su banco de preguntas %1 a la nueva edición del programa, así que se conserva tal como estaba. La orden validate de la herramienta del banco indica qué le pasa."},
    // The learner's data folder cannot be made: the program works on the shipped bank, read-only.
    {377, u"No se puede crear la carpeta de datos %1 o no se puede escribir en ella. Tetraquiz English trabaja con su propio banco de preguntas sin modificarlo: el Ejercicio funciona, pero no se pueden guardar las soluciones erróneas ni los resultados de los tests."},
    // Own items an update moved to new numbers, each as "old → new".
    {406, u"Sus propias oraciones cuyo número usa la nueva edición tienen ahora un número nuevo: %1."},
    // The banks by name, and the shuffle link's end sentences.
    {600, u"&Básico"},
    {601, u"Básico"},
    {602, u"&Ampliación"},
    {603, u"Ampliación"},
    {604, u"&Otros"},
    {605, u"Otros"},
    {606, u"No se ha podido cambiar el orden de las oraciones en la base de datos."},
    // The class report from the learners' hand-in files.
    {700, u"Resultados de la &clase..."},
    {701, u"Resultados de la clase"},
    {702, u"Leyendo los archivos entregados: %1 de %2"},
    {703, u"%1 alumnos, %2 oraciones respondidas."},
    {704, u"Excluido: %1: %2"},
    {705, u"%1 entregó %2 archivos: cuenta el más reciente."},
    {706, u"&Alumnos"},
    {707, u"&Temas"},
    {708, u"&Oraciones"},
    {709, u"&Gráficos"},
    {710, u"Alumno"},
    {711, u"Pruebas"},
    {712, u"Respuestas"},
    {713, u"% correctas"},
    {714, u"Última actividad"},
    {715, u"Pendientes ahora"},
    {716, u"Tema más débil"},
    {717, u"Tema"},
    {718, u"Alumnos débiles en él"},
    {719, u"Oraciones"},
    {720, u"Oración"},
    {721, u"Facilidad"},
    {722, u"Discriminación"},
    {723, u"Clave"},
    {724, u"Avisos"},
    {725, u"demasiado fácil"},
    {726, u"demasiado difícil"},
    {727, u"no discrimina"},
    {728, u"discrimina al revés: revise la clave o busque una segunda respuesta correcta"},
    {729, u"la opción incorrecta %1 se eligió más que la clave"},
    {730, u"nadie eligió la opción incorrecta %1"},
    {731, u"menos de %1 respuestas: sin avisos"},
    {732, u"Cuántos alumnos tienen cada porcentaje de aciertos"},
    {733, u"Porcentaje de aciertos por tema"},
    {734, u"Guardar como &CSV..."},
    {735, u"Guardar &hoja de notas..."},
    {736, u"Guardar como P&DF..."},
    {737, u"Crear un banco de &práctica..."},
    {738, u"No se ha podido leer ningún archivo entregado hecho con este banco de preguntas."},
    {739, u"Guardado: %1"},
    {740, u"No se ha podido escribir %1."},
    {741, u"%1 oraciones de práctica guardadas en %2."},
    {742, u"No hay oraciones con avisos ni temas débiles: todavía no hay nada que practicar."},
    {743, u"Documento PDF"},
    {744, u"CSV (hoja de cálculo)"},
    {745, u"%1: %2 %"},
    {746, u"Todavía no hay pruebas."},
    {747, u"%1: %2 (%3 %)"},
    {748, u"del %1 al %2 %"},
    {749, u"El informe lee los archivos de la clase y no cambia ninguno."},
    // About: the information behind the disc, with the licences and where to report problems (%1).
    {378, u"¿Qué es esto?"},
    {379, u"Tetraquiz English es software libre: puede copiarlo, modificarlo y distribuirlo según los términos de la Licencia Pública General de GNU, versión 3 o (a su elección) cualquier versión posterior. El banco de preguntas y las imágenes pueden copiarse, modificarse y distribuirse según la licencia Creative Commons Atribución-CompartirIgual 4.0. El programa se ofrece sin ninguna garantía; las licencias dan los detalles.\n\nUna vez instalado, el programa trabaja con su propia copia del banco de preguntas en su carpeta de datos, que muestra esta ventana; si se inicia desde una carpeta que contiene los archivos de datos y en la que se puede escribir, trabaja allí.\n\nComunique los problemas, y sus observaciones sobre el programa y el material lingüístico, en el gestor de incidencias del proyecto:\n%1"},
    // How-to: the Progress window, and import and export.
    {400, u"Progreso muestra cómo le han ido los tests. Elíjalo en el menú principal y pulse ACEPTAR, "
         u"o en el Test elija Actividad > Progreso, o pulse la línea que aparece bajo la puntuación de "
         u"un test. El gráfico muestra la puntuación de cada test y la media de los cinco últimos; la "
         u"tabla de sus tests recoge las mismas cifras. La tabla de temas cuenta sus respuestas de los "
         u"tests tema por tema, empezando por el más débil; su tendencia indica cuántos puntos mejores "
         u"(+) o peores (-) son sus respuestas más recientes sobre un tema que las anteriores. Elija un "
         u"tema y pulse Practicar para practicar solo ese tema. Las cifras del Repaso indican cuántas "
         u"oraciones tocan ahora y en los próximos siete días, y cuántas ha aprendido ya. Sus "
         u"resultados se guardan en su carpeta de datos, que muestra Ayuda > Acerca de."},
    {401, u"Importar y exportar"},
    {402, u"Profesores y alumnos pueden compartir oraciones. En el menú principal, Base de datos > "
         u"Importar oraciones... añade las oraciones de un archivo a la base de datos en uso, y Base de "
         u"datos > Exportar oraciones... escribe sus oraciones en un archivo. En la ventana de archivos, "
         u"la lista de tipos de archivo elige el formato: Moodle XML, GIFT o Aiken, tal como los escribe "
         u"Moodle, CSV para una hoja de cálculo, o el texto propio del banco de preguntas. Al importar, "
         u"el programa pregunta a qué tema pertenecen las oraciones nuevas: al que indica el archivo o "
         u"al que usted elija. Si alguna línea del "
         u"archivo no se puede leer, no se importa nada, y el mensaje indica cada línea que hay que "
         u"corregir. Las oraciones importadas aparecen en el Ejercicio, el Test y el Repaso como todas "
         u"las demás."},
    // Import: the topic the new items get, chosen after the file.
    {380, u"Tema de las oraciones importadas:"},
    {381, u"El tema que indica el archivo (ninguno donde no indica ninguno)"},
    // Import and export that the database itself stops (not the file chosen).
    {403, u"No se han podido añadir las oraciones a la base de datos."},
    {404, u"No se han podido leer las oraciones de la base de datos."},
    // Learners sharing one computer, and the file a learner hands in.
    {500, u"Alumno:"},
    {501, u"A&lumno"},
    {502, u"&Cambiar de alumno..."},
    {503, u"&Añadir un alumno..."},
    {504, u"Cambiar el &nombre..."},
    {505, u"&Quitar un alumno..."},
    {506, u"&Recuperar un alumno..."},
    {507, u"&Entregar mis resultados..."},
    {508, u"¿Quién está aprendiendo ahora?"},
    {509, u"Nombre del nuevo alumno:"},
    {510, u"Nuevo nombre para %1:"},
    {511, u"El nombre de un alumno tiene de 1 a 64 caracteres, en una sola línea."},
    {512, u"Ya hay un alumno que se llama %1."},
    {513, u"¿Qué alumno desea quitar?"},
    {514, u"¿Quitar a %1? Se guarda una copia de sus resultados y de sus respuestas erróneas en la carpeta %2, y Alumno > Recuperar un alumno... la recupera."},
    {515, u"No, conservar a %1"},
    {516, u"Sí, quitar a %1"},
    {517, u"¿Qué alumno desea recuperar?"},
    {518, u"No se ha podido modificar la carpeta de los alumnos %1. No se ha cambiado nada."},
    {519, u"Resultados para entregar"},
    {520, u"Sus resultados están en el archivo %1. Entrégueselo a su profesor."},
    {521, u"No se han podido escribir sus resultados en %1. No se ha escrito nada; pruebe con otra carpeta."},
    {522, u"No se ha podido crear la carpeta de los alumnos %1: los resultados siguen donde estaban y un solo alumno usa el programa."},
    // The time left spoken, the due review's end, the About credits, the Progress forecast.
    {610, u"Quedan %1 segundos"},
    {611, u"El repaso ha terminado."},
    {612, u"Oraciones repasadas:"},
    {613, u"Acertadas al primer intento:"},
    {614, u"Falladas al primer intento:"},
    {615, u"Sin letra elegida:"},
    {616, u"Todavía pendientes ahora:"},
    {617, u"Próximo repaso:"},
    {618, u"Mañana"},
    {619, u"Ninguno"},
    {620, u"Oración siguiente"},
    {621, u"por los desarrolladores de Tetraquiz English"},
    {622, u"Un programa libre del proyecto Tetraquiz English"},
    {623, u"No hay oraciones pendientes en los próximos siete días."},
    {660, u"Leer en voz alta"},
    {661, u"Leer la oración en voz alta en inglés (F2)"},
    {662, u"La lectura en voz alta no está disponible: no hay ningún motor de voz instalado (por "
         u"ejemplo, qt6-speech-flite-plugin)."},
    {663, u"La lectura en voz alta no está disponible: el motor de voz no tiene ninguna voz inglesa."},
    {664, u"La lectura en voz alta no está disponible: no se pudo iniciar el motor de voz."},
    {665, u"Lectura en &voz alta"},
    {666, u"Leer la oración correcta &automáticamente"},
    {667, u"Velocidad"},
    {668, u"&Lenta (A2)"},
    {669, u"&Moderada (B1)"},
    {670, u"&Natural (B2\u2013C1)"},
    {671, u"Colo&res"},
    {672, u"Del &sistema"},
    {673, u"&Claro"},
    {674, u"&Oscuro"},
    {675, u"Escuchar y colores"},
    {676, u"En Ejercicio y en los dos repasos, F2 o el botón del altavoz junto a la oración la lee "
         u"en voz alta en inglés: antes de responder, con la palabra \u00abblank\u00bb en el hueco; "
         u"después de la letra correcta o de Solución, la oración correcta entera y luego la "
         u"explicación que se muestra. Ayuda > Lectura en voz alta > Leer la oración correcta "
         u"automáticamente la lee en cuanto aparece; en el mismo menú se elige la velocidad: lenta "
         u"para A2, moderada o natural. Un test nunca se lee en voz alta; sus oraciones falladas "
         u"sí, en el repaso posterior. Con un lector de pantalla en marcha, la oración espera un "
         u"momento para que oiga primero si la respuesta es correcta o no. Sin motor de voz, el "
         u"botón aparece en gris y su ayuda emergente explica por qué. Ayuda > Colores elige el "
         u"aspecto claro u oscuro, o el del escritorio (Del sistema)."},
};

} // namespace

// Returns the entire Spanish table. The array sits in an unnamed namespace, so this call is the
// only way other files can reach it. The array also has static storage duration, so the pointers
// handed out stay valid for the whole run of the program, however long the caller keeps them.
TextBlock spanishBlock()
{
    // std::begin yields the address of the first entry and std::end the address one past the last,
    // so the braces build the TextBlock over every entry. Both bounds come from the array's size
    // at compile time. Adding an entry therefore lengthens the range by one, with no separate
    // count to keep in step.
    return {std::begin(texts), std::end(texts)};
}

} // namespace tq::textblocks
