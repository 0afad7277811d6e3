<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Wrócić do menu? Gra zostanie zapisana.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Na pewno wyjść?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Zacząć nową grę? Obecna gra zostanie utracona.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Dzięki za grę! – Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>Nie udało się zapisać gry:
%1
%2

Wybierz „OK”, aby wyjść bez zapisywania, lub „Anuluj”, aby zostać w menu.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>Nie udało się zapisać gry w trakcie rozgrywki:
%1
%2

Możesz grać dalej; gra spróbuje zapisać się ponownie później.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>Nie udało się odczytać zapisanej gry (%2). Plik zachowano tutaj:
%1

Zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>to nie jest zapis gry ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>dysk jest tylko do odczytu</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>brak uprawnień</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>część ścieżki nie jest folderem</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>inna kopia gry zmieniła zapis</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Nie udało się odczytać pliku rankingu. Zachowano go tutaj:
%1

Ranking zaczyna się od nowa.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>Plansza jest pusta</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Inny kolor</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, wiersz %2, kolumna %3, grupa: %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, wiersz %2, kolumna %3, samotne pole: nie można usunąć</translation>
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
        <translation>ZipGlow na PC, stworzony na Linuksie w Qt 6
Autor: Mossfen
------------------------------------
Za darmo: proszę nie używać komercyjnie.
Kontakt: dodaj zgłoszenie w projekcie
Tylko w sprawie błędów i pomysłów. Dziękuję!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Od autora</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (wersja PC od Mossfena)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Zacznij nową grę od etapu 1; rekord zostaje</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Wróć do przerwanej gry</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Twórcy</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Otwórz słowo od autora</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Tablica wyników</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Rekord, etap, cel etapu i wynik</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Otwórz ranking: dziesięć najlepszych gier (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Otwórz zasady (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Znaczki kolorów</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Każdy kolor z własnym znaczkiem na polach: włączone (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Każdy kolor z własnym znaczkiem na polach: wyłączone (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Zaznacz zalecany następny ruch (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Wynik etapu</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Cofnij ostatni ruch, aż do początku etapu (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Cofnij (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Ponów cofnięty ruch (Ctrl+Y lub Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Ponów (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Ranking</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Nie ma jeszcze żadnych gier. Gdy gra się skończy, jej wynik pojawi się tutaj.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Etap</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesExample</name>
    <message>
        <source>示例：三个相连的红色方块，点击得 45 分</source>
        <translation>Przykład: trzy stykające się czerwone pola; kliknięcie daje 45 punktów</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Kliknij grupę dwóch lub więcej pól jednego koloru, które stykają się u góry, u dołu, z lewej lub z prawej: cała grupa znika i daje 5 × n² punktów (n pól).
Pola powyżej spadają w luki, a puste kolumny przesuwają się w lewo.
Gdy nie zostanie żadna grupa, etap się kończy: n pozostałych pól (mniej niż 10) daje premię 2000 − 20 × n².
Osiągnij cel etapu, by przejść do następnego; inaczej gra się kończy i trafia do rankingu.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Klawisze: strzałki przesuwają, Enter lub spacja usuwa grupę, Esc wraca do menu
F1 zasady · F2 ranking · F3 znaczki kolorów · M dźwięk · F11 pełny ekran</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Jak grać</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>Gra jest już uruchomiona, ale nie odpowiada:
%1

Przejdź do jej otwartego okna; jeśli nie możesz go znaleźć, najpierw ją zamknij, a potem uruchom grę ponownie.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Dźwięk: wyłączony</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Dźwięk: włączony, ale nie da się go odtworzyć</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Nie można odtworzyć dźwięku: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Dźwięk: włączony</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Włącz lub wyłącz dźwięk (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Etap %1 ukończony!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Premia %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Wynik końcowy %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Osiągnięty etap: %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Kliknij lub naciśnij dowolny klawisz</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>%1. miejsce w rankingu</translation>
    </message>
</context>
</TS>
