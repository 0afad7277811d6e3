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
        <source>本关结果</source>
        <translation>Resultado del nivel</translation>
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
        <translation>Llegaste al nivel %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Haz clic o pulsa una tecla</translation>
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
</TS>
