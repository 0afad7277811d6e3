<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Zurück zum Menü? Dein Spiel wird gespeichert.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Wirklich beenden?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Ein neues Spiel starten? Dein laufendes Spiel geht dabei verloren.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Danke fürs Spielen! – Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>Das Spiel konnte nicht gespeichert werden:
%1
%2

Wähle „OK“, um ohne Speichern zu beenden, oder „Abbrechen“, um im Menü zu bleiben.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>Das Spiel konnte nicht automatisch gespeichert werden:
%1
%2

Du kannst weiterspielen; später wird es noch einmal versucht.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>Der Spielstand konnte nicht gelesen werden (%2). Er liegt jetzt hier:
%1

Ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>die Datei ist kein Spielstand von ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>keine Berechtigung</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>eine andere Kopie des Spiels hat den Spielstand geändert</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Die Bestenliste konnte nicht gelesen werden. Sie wurde aufbewahrt unter:
%1

Die Bestenliste beginnt von vorn.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>Das Spielfeld ist leer</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Andere Farbe</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, Zeile %2, Spalte %3, Gruppe: %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, Zeile %2, Spalte %3, allein: kann nicht entfernt werden</translation>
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
        <translation>ZipGlow PC-Version, mit Qt 6 unter Linux
Von Mossfen
------------------------------------
Kostenlos – bitte nicht gewerblich nutzen.
Kontakt: über die Issues des Projekts
Nur für Fehlerberichte und Ideen. Danke!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Hinweise des Autors</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (PC-Version von Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Ein neues Spiel ab Level 1 beginnen; dein Highscore bleibt</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Zurück zu dem Spiel, das du verlassen hast</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Die Hinweise des Autors öffnen</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Punktetafel</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Highscore, Level, Levelziel und Punkte</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Bestenliste öffnen: deine zehn besten Spiele (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Spielanleitung öffnen (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Farbzeichen</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Jede Farbe mit eigenem Zeichen auf ihren Feldern: an (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Jede Farbe mit eigenem Zeichen auf ihren Feldern: aus (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Empfohlenen nächsten Zug markieren (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Ergebnis des Levels</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Letzten Zug zurücknehmen, bis zum Anfang des Levels (Strg+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Zurückgenommenen Zug erneut ausführen (Strg+Y oder Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Wiederholen (Strg+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Noch keine Spiele. Wenn ein Spiel endet, steht seine Punktzahl hier.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Beispiel: drei rote Felder, die sich berühren; ein Klick bringt 45 Punkte</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Klicke auf zwei oder mehr Felder einer Farbe, die sich oben, unten, links oder rechts berühren: Die ganze Gruppe verschwindet und bringt 5 × n² Punkte (n Felder).
Die Felder darüber fallen in die Lücken, leere Spalten rücken nach links.
Ist keine Gruppe mehr da, endet das Level: n übrige Felder (weniger als 10) bringen 2000 − 20 × n² Bonuspunkte.
Erreichst du das Ziel des Levels, geht es ins nächste; sonst ist das Spiel vorbei und kommt in die Bestenliste.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Tasten: Pfeile bewegen, Enter oder Leertaste räumt die Gruppe ab, Esc zurück zum Menü
F1 Spielanleitung · F2 Bestenliste · F3 Farbzeichen · M Ton an/aus · F11 Vollbild</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Spielanleitung</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>Das Spiel läuft bereits, antwortet aber nicht:
%1

Wechsle zu seinem offenen Fenster; findest du es nicht, beende es zuerst und starte das Spiel dann neu.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Ton: aus</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Ton: an, kann aber nicht abgespielt werden</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Ton kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Ton: an</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Ton ein- oder ausschalten (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Level %1 geschafft!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Endstand %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Level %1 erreicht</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Neuer Highscore!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Klicken oder eine Taste drücken</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>Platz %1 in der Bestenliste</translation>
    </message>
</context>
</TS>
