<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>¿Volver al menú? Tu partida se guardará.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>¿Empezar una partida nueva? Perderás la partida en curso.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>¡Gracias por jugar! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>No se pudo guardar la partida:
%1
%2

Elige «Aceptar» para salir sin guardar o «Cancelar» para quedarte en el menú.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>No se pudo guardar la partida automáticamente:
%1
%2

Puedes seguir jugando; se volverá a intentar más tarde.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>No se pudo leer la partida guardada (%2). Se ha conservado en:
%1

Se empezará una partida nueva.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>no es una partida guardada de ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>otra copia del juego ha cambiado la partida guardada</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>No se pudo leer el archivo de la clasificación. Se ha guardado en:
%1

La clasificación empieza de nuevo.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>El tablero está vacío</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Otro color</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, fila %2, columna %3, grupo de %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, fila %2, columna %3, casilla sola: no se puede quitar</translation>
    </message>
</context>
<context>
    <name>zipglow::CreditsWindow</name>
    <message>
        <source>ZipGlow PC版，写于 Linux 桌面，Qt 6 制作
作者：Mossfen
------------------------------------
本游戏免费分享，请勿用于任何商业用途。
联系：请在项目的问题列表中留言
仅用于反馈问题与建议，谢谢！</source>
        <translation>ZipGlow para PC, hecho en Linux con Qt 6
Autor: Mossfen
------------------------------------
Es gratis: no lo uses con fines comerciales.
Contacto: abre una incidencia en el proyecto
Solo para avisar de fallos o dar ideas. ¡Gracias!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Notas del autor</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (versión PC de Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Empieza una partida nueva en el nivel 1; tu récord se mantiene</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Vuelve a la partida que dejaste</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Abre las notas del autor</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Récord, nivel, objetivo del nivel y puntuación</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Abre la clasificación: tus diez mejores partidas (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Abre las reglas (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Marcas de color</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Cada color con su propia marca en sus casillas: activado (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Cada color con su propia marca en sus casillas: desactivado (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Marca la siguiente jugada recomendada (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Resultado del nivel</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Deshace la última jugada, hasta el comienzo del nivel (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Vuelve a hacer la jugada deshecha (Ctrl+Y o Ctrl+Mayús+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Rehacer (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Todavía no hay partidas. Cuando termine una partida, su puntuación aparecerá aquí.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Ejemplo: tres casillas rojas que se tocan; un clic da 45 puntos</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Haz clic en un grupo de dos o más casillas de un color que se tocan arriba, abajo, a la izquierda o a la derecha: todo el grupo desaparece y da 5 × n² puntos (n casillas).
Las casillas de arriba caen a los huecos y las columnas vacías se juntan hacia la izquierda.
Cuando no queda ningún grupo, el nivel termina: n casillas sobrantes (menos de 10) dan 2000 − 20 × n² puntos extra.
Si alcanzas el objetivo del nivel, pasas al siguiente; si no, la partida termina y entra en la clasificación.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Teclas: flechas para moverse, Intro o Espacio para quitar el grupo, Esc para volver al menú
F1 cómo se juega · F2 clasificación · F3 marcas de color · M sonido · F11 pantalla completa</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Cómo se juega</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>El juego ya está abierto, pero no responde:
%1

Cambia a su ventana abierta; si no la encuentras, ciérralo primero y vuelve a iniciar el juego.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Sonido: desactivado</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Sonido: activado, pero no se puede reproducir</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>No se puede reproducir el sonido: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Sonido: activado</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Activa o desactiva el sonido (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>¡Nivel %1 superado!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bonificación %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Puntuación final %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Has llegado al nivel %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Haz clic o pulsa una tecla</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>Puesto %1 en la clasificación</translation>
    </message>
</context>
</TS>
