<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>Game</name>
    <message>
        <source>返回菜单？游戏将被保存</source>
        <translation>Tornare al menu? La partita verrà salvata.</translation>
    </message>
    <message>
        <source>确定退出？</source>
        <translation>Vuoi davvero uscire?</translation>
    </message>
    <message>
        <source>开始新游戏？当前游戏将会丢失</source>
        <translation>Iniziare una nuova partita? La partita in corso andrà persa.</translation>
    </message>
    <message>
        <source>感谢使用！by Mossfen</source>
        <translation>Grazie per aver giocato! — Mossfen</translation>
    </message>
    <message>
        <source>无法保存游戏：
%1
%2

按“确定”不保存直接退出，按“取消”不退出，留在菜单。</source>
        <translation>Impossibile salvare la partita:
%1
%2

Scegli «OK» per uscire senza salvare o «Annulla» per restare nel menu.</translation>
    </message>
    <message>
        <source>无法自动保存游戏：
%1
%2

可以继续游戏，之后会再次尝试保存。</source>
        <translation>Impossibile salvare la partita durante il gioco:
%1
%2

Puoi continuare a giocare; si riproverà più tardi.</translation>
    </message>
    <message>
        <source>存档无法读取（%2），已保留在：
%1

将开始新游戏。</source>
        <translation>Impossibile leggere la partita salvata (%2). È stata conservata in:
%1

Si comincia una nuova partita.</translation>
    </message>
    <message>
        <source>内容不是本游戏的存档</source>
        <translation>non è una partita salvata di ZipGlow</translation>
    </message>
    <message>
        <source>磁盘空间已满</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>磁盘是只读的，不能写入</source>
        <translation>il disco è di sola lettura</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permesso negato</translation>
    </message>
    <message>
        <source>路径中有一项不是文件夹</source>
        <translation>una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>存档已被游戏的另一个副本改动</source>
        <translation>un’altra copia del gioco ha modificato la partita salvata</translation>
    </message>
    <message>
        <source>排行榜文件无法读取，已保留在：
%1

排行榜将重新开始。</source>
        <translation>Impossibile leggere il file della classifica. È stato conservato in:
%1

La classifica riparte da zero.</translation>
    </message>
</context>
<context>
    <name>zipglow::BoardView</name>
    <message>
        <source>棋盘是空的</source>
        <translation>La griglia è vuota</translation>
    </message>
    <message>
        <source>其他颜色</source>
        <translation>Altro colore</translation>
    </message>
    <message>
        <source>蓝色</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>紫色</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，一组%4格</source>
        <translation>%1, riga %2, colonna %3, gruppo di %4</translation>
    </message>
    <message>
        <source>%1，第%2行，第%3列，孤立，不能消除</source>
        <translation>%1, riga %2, colonna %3, casella isolata: non si può eliminare</translation>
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
        <translation>ZipGlow versione PC, con Qt 6 su Linux
Di Mossfen
------------------------------------
Gratis: per favore, niente uso commerciale.
Contatti: apri una segnalazione nel progetto
Solo per segnalare bug e idee. Grazie!</translation>
    </message>
    <message>
        <source>山寨者说明</source>
        <translation>Note dell’autore</translation>
    </message>
</context>
<context>
    <name>zipglow::FrmZipGlow</name>
    <message>
        <source>ZipGlow(PC版 by Mossfen）</source>
        <translation>ZipGlow (versione PC di Mossfen)</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>从第一关开始新的一局，最高分保留</source>
        <translation>Inizia una nuova partita dal livello 1; il record resta</translation>
    </message>
    <message>
        <source>继续游戏</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>回到上次离开的那一局</source>
        <translation>Torna alla partita che hai lasciato</translation>
    </message>
    <message>
        <source>制作者</source>
        <translation>Crediti</translation>
    </message>
    <message>
        <source>打开制作者说明</source>
        <translation>Apri le note dell’autore</translation>
    </message>
    <message>
        <source>棋盘</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>得分板</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>最高分、关数、本关目标和得分</source>
        <translation>Record, livello, obiettivo del livello e punteggio</translation>
    </message>
    <message>
        <source>排行榜</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>打开排行榜：最好的十局（F2 键）</source>
        <translation>Apri la classifica: le tue dieci migliori partite (F2)</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>打开玩法说明（F1 键）</source>
        <translation>Apri le regole (F1)</translation>
    </message>
    <message>
        <source>颜色标记</source>
        <translation>Segni dei colori</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：开（F3 键）</source>
        <translation>Ogni colore con il proprio segno sulle caselle: attivo (F3)</translation>
    </message>
    <message>
        <source>每种颜色的方块带有自己的标记：关（F3 键）</source>
        <translation>Ogni colore con il proprio segno sulle caselle: disattivo (F3)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>标出建议的下一步（H 键）</source>
        <translation>Evidenzia la prossima mossa consigliata (H)</translation>
    </message>
    <message>
        <source>本关结果</source>
        <translation>Risultato del livello</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>撤销上一步，可一直撤回到本关开始（Ctrl+Z 键）</source>
        <translation>Annulla l’ultima mossa, fino all’inizio del livello (Ctrl+Z)</translation>
    </message>
    <message>
        <source>撤销（Ctrl+Z）</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>重走刚撤销的那一步（Ctrl+Y 或 Ctrl+Shift+Z 键）</source>
        <translation>Rifai la mossa annullata (Ctrl+Y o Ctrl+Maiusc+Z)</translation>
    </message>
    <message>
        <source>重做（Ctrl+Y）</source>
        <translation>Ripeti (Ctrl+Y)</translation>
    </message>
</context>
<context>
    <name>zipglow::LeaderboardWindow</name>
    <message>
        <source>排行榜</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>还没有记录。结束一局游戏后，成绩会记在这里。</source>
        <translation>Ancora nessuna partita. Quando una partita finisce, il punteggio compare qui.</translation>
    </message>
    <message>
        <source>名次</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>得分</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>关数</source>
        <translation>Livello</translation>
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
        <translation>Esempio: tre caselle rosse che si toccano; un clic vale 45 punti</translation>
    </message>
</context>
<context>
    <name>zipglow::RulesWindow</name>
    <message>
        <source>点击两个或更多上下左右相连的同色方块，整组消除，得 5 × n² 分（n 为方块数）。
上面的方块落下填补空位，空列向左靠拢。
没有可消除的组时本关结束：剩下 n 块（少于 10 块）另得 2000 − 20 × n² 奖励分。
得分达到本关目标即进入下一关，否则游戏结束，成绩记入排行榜。</source>
        <translation>Fai clic su un gruppo di due o più caselle dello stesso colore che si toccano sopra, sotto, a sinistra o a destra: l’intero gruppo sparisce e vale 5 × n² punti (n caselle).
Le caselle sopra cadono nei vuoti e le colonne vuote si stringono verso sinistra.
Quando non resta alcun gruppo il livello finisce: n caselle rimaste (meno di 10) danno un bonus di 2000 − 20 × n².
Raggiungi l’obiettivo del livello per passare al successivo; altrimenti la partita finisce ed entra in classifica.</translation>
    </message>
    <message>
        <source>键盘：方向键移动，回车或空格消除，Esc 返回菜单
F1 玩法&#x3000;F2 排行榜&#x3000;F3 颜色标记&#x3000;M 声音开关&#x3000;F11 全屏</source>
        <translation>Tasti: frecce per muoversi, Invio o Spazio per far sparire il gruppo, Esc per tornare al menu
F1 regole · F2 classifica · F3 segni dei colori · M audio · F11 schermo intero</translation>
    </message>
    <message>
        <source>玩法</source>
        <translation>Come si gioca</translation>
    </message>
</context>
<context>
    <name>zipglow::SingleInstance</name>
    <message>
        <source>游戏已经在运行，但没有响应：
%1

请切换到已经打开的游戏窗口；如果找不到它，请先结束它，再启动游戏。</source>
        <translation>Il gioco è già in esecuzione, ma non risponde:
%1

Passa alla sua finestra aperta; se non la trovi, chiudilo prima e poi riavvia il gioco.</translation>
    </message>
</context>
<context>
    <name>zipglow::SoundSwitch</name>
    <message>
        <source>声音：关</source>
        <translation>Audio: disattivo</translation>
    </message>
    <message>
        <source>声音：开，但无法播放</source>
        <translation>Audio: attivo, ma non si può riprodurre</translation>
    </message>
    <message>
        <source>无法播放声音：%1</source>
        <translation>Impossibile riprodurre l’audio: %1</translation>
    </message>
    <message>
        <source>声音：开</source>
        <translation>Audio: attivo</translation>
    </message>
    <message>
        <source>打开或关闭声音（M 键）</source>
        <translation>Attiva o disattiva l’audio (M)</translation>
    </message>
</context>
<context>
    <name>zipglow::StageNoticeView</name>
    <message>
        <source>第%1关 过关！</source>
        <translation>Livello %1 superato!</translation>
    </message>
    <message>
        <source>奖励 %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>游戏结束</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>最终得分 %1</source>
        <translation>Punteggio finale %1</translation>
    </message>
    <message>
        <source>到达第%1关</source>
        <translation>Livello raggiunto: %1</translation>
    </message>
    <message>
        <source>新的最高分！</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>点击或按任意键继续</source>
        <translation>Fai clic o premi un tasto</translation>
    </message>
    <message>
        <source>排行榜第%1名</source>
        <translation>%1º posto in classifica</translation>
    </message>
</context>
</TS>
